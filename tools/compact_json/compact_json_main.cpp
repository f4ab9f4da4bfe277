// compact_json: compacts every .json file under the folders given, in place (the install step runs it
// over the installed content).
//
//   compact_json DIR...
#include <cstdio>
#include <filesystem>
#include <string>

#include "tools/compact_json/compact.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: compact_json DIR...\n");
        return 2;
    }
    for (int a = 1; a < argc; ++a) {
        std::error_code ec;
        if (!std::filesystem::is_directory(argv[a], ec)) {
            std::fprintf(stderr, "compact_json: %s is not a folder\n", argv[a]);
            return 1;
        }
        for (auto& e : std::filesystem::recursive_directory_iterator(argv[a], ec)) {
            if (!e.is_regular_file() || e.path().extension() != ".json") continue;
            std::string error;
            if (!compact_json::compact_file(e.path().string(), &error)) {
                std::fprintf(stderr, "compact_json: %s\n", error.c_str());
                return 1;
            }
        }
        if (ec) {
            std::fprintf(stderr, "compact_json: %s: %s\n", argv[a], ec.message().c_str());
            return 1;
        }
    }
    return 0;
}
