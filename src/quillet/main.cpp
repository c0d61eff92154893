// Quillet: the print program of the resting-ECG workstation.

#include "quillet.h"

int main(int argc, char *argv[])
{
    return Quillet::main(argc, argv);
}
