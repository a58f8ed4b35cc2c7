#pragma once
// Runs a program (a path, or a name found on PATH) with arguments already
// quoted for the shell, and collects its exit code and what it printed.
#include <cstdio>
#include <string>
#include <sys/wait.h>

struct ProgramRun {
    int exitCode = -1;
    // stdout and stderr together.
    std::string output;
};

inline ProgramRun runProgram(const std::string& program, const std::string& arguments) {
    const std::string command = "'" + program + "' " + arguments + " 2>&1";
    ProgramRun run;
    std::FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return run;
    char buffer[4096];
    while (std::size_t got = std::fread(buffer, 1, sizeof buffer, pipe))
        run.output.append(buffer, got);
    const int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// A path quoted for the shell.
inline std::string quoted(const std::string& path) {
    return "'" + path + "'";
}
