// satsteam-table: the main window's CALCULATE over many values at once, as a table.
#pragma once

#include <cstdio>

namespace satsteam::table {

/// Runs satsteam-table on its command line (argv[0] is the program), reading values from
/// the file descriptor `input` when the command line names none, writing the table to `out`
/// and messages to `err`. Returns the exit status: 0 when every value gave a row, 1 when
/// any value was refused (or the input could not be read), 2 for a usage error or a failed
/// write, which ends the run at once.
int RunTable(int argc, const char* const argv[], int input, std::FILE* out, std::FILE* err);

} // namespace satsteam::table
