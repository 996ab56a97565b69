// satsteam-table: tables of saturated water and steam properties for scripts and
// spreadsheets, with exactly the numbers of the satsteam window.
#include "table/table.hpp"

#include <cstdio>
#include <unistd.h>

int main(int argc, char* argv[]) {
    return satsteam::table::RunTable(argc, argv, STDIN_FILENO, stdout, stderr);
}
