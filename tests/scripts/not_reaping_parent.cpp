// Runs a command as a process that reaps nothing but it, as a PID 1 that waits for nothing but
// its own program does (a container started with `sleep infinity`, entered with `exec`): the
// processes that the command's processes leave behind come to it (a child subreaper) and, once
// ended, stay as they are until it ends. Exits with the command's status once it has ended.
//
// Usage: not_reaping_parent COMMAND [ARGUMENT...]

#include <cerrno>
#include <cstdio>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fputs("Usage: not_reaping_parent COMMAND [ARGUMENT...]\n", stderr);
        return 2;
    }
    if (::prctl(PR_SET_CHILD_SUBREAPER, 1) != 0) {
        std::perror("not_reaping_parent: prctl");
        return 2;
    }
    const pid_t command = ::fork();
    if (command < 0) {
        std::perror("not_reaping_parent: fork");
        return 2;
    }
    if (command == 0) {
        ::execvp(argv[1], argv + 1);
        std::perror("not_reaping_parent: exec");
        ::_exit(127);
    }
    int status = 0;
    while (::waitpid(command, &status, 0) < 0 && errno == EINTR) { }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
