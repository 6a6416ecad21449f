/*
 * Hands the command line to the playtest and returns its status.
 */
#include "tools/playtest/Playtest.h"

int main(int argc, char** argv)
{
    return Velmor::Playtest::Run(argc, argv);
}
