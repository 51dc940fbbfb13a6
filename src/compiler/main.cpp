// Program entry of quillon. The command line and the translation roads are built in stages;
// until they are, the program answers -version and refuses everything else, saying so.
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "-version") == 0) {
    std::fprintf(stderr, "%s, version %s\n", "quillon", "1.2.0");
    return 0;
  }
  std::fprintf(stderr, "quillon: fatal error the command line is not built yet\n");
  return 3;
}
