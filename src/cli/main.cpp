#include <cstdio>
#include <cstring>

// velmora-cli grows one command at a time; until a command exists it says so plainly.
int main(int argc, char* argv[]) {
    if (argc < 2 || std::strcmp(argv[1], "--help") == 0) {
        std::puts("usage: velmora-cli [--workdir DIR] COMMAND [options]");
        return argc < 2 ? 2 : 0;
    }
    std::fprintf(stderr, "velmora-cli: unknown command '%s'\n", argv[1]);
    return 2;
}
