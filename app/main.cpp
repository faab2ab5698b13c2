/*
 * Entry point: hands only the program path to start-up and returns its exit status.
 */
#include "app/Startup.h"

int main(int, char **argv) {
    return runQelmaro(argv[0]);
}
