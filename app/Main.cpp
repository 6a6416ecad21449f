/*
 * Hands the command line to RunInWindow and returns its result as the exit status.
 */
#include "app/MainLoop.h"

int main(int argc, char** argv)
{
    return Velmor::RunInWindow(argc, argv);
}
