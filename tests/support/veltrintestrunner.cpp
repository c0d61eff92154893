// The dispatch of a directory's test program: one test by name, the list, or
// every test in a child process each.
#include "veltrintestrunner.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

void printUsage(const char *program, const VeltrinTestEntry *tests, int count)
{
    std::fprintf(stderr, "usage: %s [--list | <test> [Qt Test arguments]]\ntests:", program);
    for (int i = 0; i < count; ++i)
        std::fprintf(stderr, " %s", tests[i].name);
    std::fprintf(stderr, "\n");
}

// Runs the test in a child process of this program; true when it passed.
bool runInChild(const char *program, const char *name)
{
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t pid = fork();
    if (pid < 0) {
        std::perror("fork");
        return false;
    }
    if (pid == 0) {
        char *const args[] = { const_cast<char *>(program), const_cast<char *>(name), nullptr };
        execv("/proc/self/exe", args);
        std::perror("execv");
        _exit(127);
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR)
            return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

int veltrinRunTests(const VeltrinTestEntry *tests, int count, int argc, char *argv[])
{
    if (argc < 2) {
        int failed = 0;
        for (int i = 0; i < count; ++i) {
            if (!runInChild(argv[0], tests[i].name)) {
                std::fprintf(stderr, "FAILED: %s\n", tests[i].name);
                ++failed;
            }
        }
        std::printf("%d of %d tests passed\n", count - failed, count);
        return failed ? 1 : 0;
    }
    if (std::strcmp(argv[1], "--list") == 0) {
        for (int i = 0; i < count; ++i)
            std::printf("%s\n", tests[i].name);
        return 0;
    }
    for (int i = 0; i < count; ++i) {
        if (std::strcmp(argv[1], tests[i].name) != 0)
            continue;
        // The test sees the program's name and the arguments after its own.
        std::vector<char *> args;
        args.push_back(argv[0]);
        for (int a = 2; a < argc; ++a)
            args.push_back(argv[a]);
        args.push_back(nullptr);
        int testArgc = argc - 1;
        return tests[i].entry(testArgc, args.data());
    }
    printUsage(argv[0], tests, count);
    return 2;
}
