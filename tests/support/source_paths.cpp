/*
 * Turns three path macros, which must be defined when this is compiled, into path objects built on
 * the first call and returned by reference afterwards.
 */
#include "tests/support/source_paths.h"

namespace test_support {

const std::filesystem::path& asset_dir() {
    static const std::filesystem::path dir = MINDBEND_ASSET_DIR;
    return dir;
}

const std::filesystem::path& test_data_dir() {
    static const std::filesystem::path dir = MINDBEND_TEST_DATA;
    return dir;
}

const std::filesystem::path& generated_dir() {
    static const std::filesystem::path dir = MINDBEND_GENERATED_DIR;
    return dir;
}

}  // namespace test_support
