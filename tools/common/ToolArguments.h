#pragma once
// The tools' command lines, read one way: --help prints the usage and exits 0 before anything
// runs; a value that is not understood is named, with the usage, and exits 2.

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <utility>

class ToolArguments {
public:
    ToolArguments(std::string program, std::string usage, int argc, char** argv)
        : program(std::move(program)), usage(std::move(usage)), argc(argc), argv(argv) {
        for (int i = 1; i < argc; ++i) {
            const std::string arg = argv[i];
            if (arg == "--help" || arg == "-h") {
                std::fputs(this->usage.c_str(), stdout);
                std::exit(0);
            }
        }
    }

    // Moves to the next argument; false when there are none left.
    bool Next() {
        if (index + 1 >= argc) return false;
        current = argv[++index];
        return true;
    }
    const std::string& Current() const { return current; }

    // The value that follows the current option.
    std::string Value() {
        if (index + 1 >= argc) Refuse(current + " needs a value");
        return argv[++index];
    }
    long long Integer(long long min, long long max) {
        const std::string name = current;
        return IntegerOf(name, Value(), min, max);
    }
    long long IntegerOf(const std::string& what, const std::string& text, long long min, long long max) {
        errno = 0;
        char* end = nullptr;
        const long long value = std::strtoll(text.c_str(), &end, 10);
        if (text.empty() || *end != '\0' || errno != 0 || value < min || value > max)
            Refuse(what + " wants a whole number from " + std::to_string(min) + " to " + std::to_string(max) +
                   ", not '" + text + "'");
        return value;
    }
    std::string OneOf(std::initializer_list<const char*> choices) {
        const std::string name = current, value = Value();
        std::string all;
        for (const char* choice : choices) {
            if (value == choice) return value;
            all += (all.empty() ? "" : ", ") + std::string(choice);
        }
        Refuse(name + " wants one of " + all + ", not '" + value + "'");
    }

    [[noreturn]] void Refuse(const std::string& why) const {
        std::fprintf(stderr, "%s: %s\n%s", program.c_str(), why.c_str(), usage.c_str());
        std::exit(2);
    }
    [[noreturn]] void RefuseCurrent() const { Refuse("unknown argument '" + current + "'"); }

private:
    std::string program;
    std::string usage;
    int argc;
    char** argv;
    int index = 0;
    std::string current;
};
