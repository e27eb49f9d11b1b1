#pragma once
// Runs the game executable as the tests' subject: either to its end, collecting its output
// and exit code, or as a driver session spoken to line by line.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace test {

struct Finished {
    int exitCode = -1;
    std::string out;
    std::string err;
};

class GameProcess {
public:
    // `env` entries replace (or, with an empty value, remove) variables of the child.
    GameProcess(const std::vector<std::string>& args, const std::map<std::string, std::string>& env = {})
    {
        int in[2], out[2], err[2];
        if (pipe(in) != 0 || pipe(out) != 0 || pipe(err) != 0) throw std::runtime_error("pipe");
        _pid = fork();
        if (_pid == 0) {
            dup2(in[0], 0);
            dup2(out[1], 1);
            dup2(err[1], 2);
            for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) close(fd);
            for (const auto& [k, v] : env) {
                if (v.empty()) {
                    unsetenv(k.c_str());
                } else {
                    setenv(k.c_str(), v.c_str(), 1);
                }
            }
            std::vector<char*> argv;
            for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            _exit(127);
        }
        close(in[0]);
        close(out[1]);
        close(err[1]);
        _in = in[1];
        _out = out[0];
        _err = err[0];
        signal(SIGPIPE, SIG_IGN);
    }
    ~GameProcess()
    {
        CloseInput();
        if (_pid > 0) {
            // A process that does not end by itself within the wait is a failure already
            // reported; do not leave it behind.
            if (!Wait(20000)) {
                kill(_pid, SIGKILL);
                waitpid(_pid, nullptr, 0);
            }
        }
        if (_out >= 0) close(_out);
        if (_err >= 0) close(_err);
    }
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    // Sends one line and returns the answer line; nullopt when none came within the time.
    std::optional<std::string> Ask(const std::string& line, int timeoutMs = 30000)
    {
        const std::string l = line + "\n";
        if (write(_in, l.data(), l.size()) != static_cast<ssize_t>(l.size())) return std::nullopt;
        return ReadLine(timeoutMs);
    }

    void CloseInput()
    {
        if (_in >= 0) close(_in);
        _in = -1;
    }

    // Ends the game as the system ends a killed app: no chance to finish anything.
    void Kill()
    {
        if (_pid <= 0) return;
        kill(_pid, SIGKILL);
        Wait(30000);
    }

    // Closes the input and waits for the end; output read until then.
    Finished Finish(int timeoutMs = 30000)
    {
        CloseInput();
        Finished f;
        Drain(_out, f.out, timeoutMs);
        Drain(_err, f.err, timeoutMs);
        f.out = _buffer + f.out;
        _buffer.clear();
        if (Wait(timeoutMs)) f.exitCode = _status;
        return f;
    }

    static Finished Run(const std::vector<std::string>& args, const std::map<std::string, std::string>& env = {})
    {
        GameProcess p(args, env);
        return p.Finish();
    }

private:
    std::optional<std::string> ReadLine(int timeoutMs)
    {
        while (true) {
            const auto nl = _buffer.find('\n');
            if (nl != std::string::npos) {
                std::string line = _buffer.substr(0, nl);
                _buffer.erase(0, nl + 1);
                return line;
            }
            pollfd p{_out, POLLIN, 0};
            if (poll(&p, 1, timeoutMs) <= 0) return std::nullopt;
            char chunk[4096];
            const ssize_t n = read(_out, chunk, sizeof chunk);
            if (n <= 0) return std::nullopt;
            _buffer.append(chunk, static_cast<std::size_t>(n));
        }
    }

    static void Drain(int fd, std::string& into, int timeoutMs)
    {
        while (true) {
            pollfd p{fd, POLLIN, 0};
            if (poll(&p, 1, timeoutMs) <= 0) return;
            char chunk[4096];
            const ssize_t n = read(fd, chunk, sizeof chunk);
            if (n <= 0) return;
            into.append(chunk, static_cast<std::size_t>(n));
        }
    }

    bool Wait(int timeoutMs)
    {
        if (_pid <= 0) return true;
        for (int waited = 0; waited <= timeoutMs; waited += 10) {
            int status = 0;
            if (waitpid(_pid, &status, WNOHANG) == _pid) {
                _status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
                _pid = -1;
                return true;
            }
            usleep(10000);
        }
        return false;
    }

    pid_t _pid = -1;
    int _in = -1;
    int _out = -1;
    int _err = -1;
    int _status = -1;
    std::string _buffer;
};

}  // namespace test
