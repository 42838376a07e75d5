/*
 * Starts the join tool and passes on its exit code.
 */
#include "tools/join/join.h"

int main(int argc, char** argv) { return ledgra::joinMain(argc, argv); }
