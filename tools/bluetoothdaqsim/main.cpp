/*
 * Hands the command line and the VELTRIN_SIM_KIND value to runSimulator and returns its exit code.
 */
#include "simulatormain.h"

int main(int argc, char **argv)
{
    return runSimulator(argc, argv, VELTRIN_SIM_KIND);
}
