#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("rookie-designer %s\n", RD_VERSION);
        return 0;
    }
    std::printf("usage: rookie-designer [--help] [--version]\n");
    return 0;
}
