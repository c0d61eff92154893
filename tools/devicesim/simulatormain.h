#ifndef SIMULATORMAIN_H
#define SIMULATORMAIN_H

#include "devicesimulator.h"

// The whole of a simulator program: parses the command line, loads the
// recording, opens the pty pair, prints "PORT <path>" on its own line and
// streams until the passes are done (or, with --passes 0, until killed).
int runSimulator(int argc, char **argv, DeviceSimulator::Kind kind);

#endif // SIMULATORMAIN_H
