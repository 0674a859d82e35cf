// Turns a file of little-endian 64-bit words into a C++ source that defines
// them as `const std::uint64_t Daten[]` with their count `Datenworte`, in the
// given namespace, in 64 KiB blocks of their own. Used by the build.
//
//   pernola_einbetten INPUT OUTPUT NAMESPACE
#include <cstdint>
#include <cstdio>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s INPUT OUTPUT NAMESPACE\n", argv[0]);
        return 2;
    }
    std::FILE* ein = std::fopen(argv[1], "rb");
    if (ein == nullptr) {
        std::perror(argv[1]);
        return 1;
    }
    std::vector<std::uint64_t> woerter;
    unsigned char b[8];
    std::size_t gelesen = 0;
    while ((gelesen = std::fread(b, 1, 8, ein)) == 8) {
        std::uint64_t w = 0;
        for (int i = 0; i < 8; ++i) w |= static_cast<std::uint64_t>(b[i]) << (8 * i);
        woerter.push_back(w);
    }
    std::fclose(ein);
    if (gelesen != 0 || woerter.empty()) {
        std::fprintf(stderr, "%s: not a whole number of 64-bit words\n", argv[1]);
        return 1;
    }
    std::FILE* aus = std::fopen(argv[2], "w");
    if (aus == nullptr) {
        std::perror(argv[2]);
        return 1;
    }
    std::fprintf(aus, "// Made by pernola_einbetten from %s.\n#include <cstddef>\n#include <cstdint>\n\nnamespace %s {\n",
                 argv[1], argv[3]);
    std::fprintf(aus, "extern const std::uint64_t Daten[];\nextern const std::size_t Datenworte;\n");
    // The words fill whole 64 KiB blocks of their own: the system maps the
    // pages of a file in blocks of that size around the one a program
    // touches, and reading the data beside them would map part of them.
    constexpr std::size_t Block = 65536 / sizeof(std::uint64_t);
    const std::size_t gepolstert = (woerter.size() + Block - 1) / Block * Block;
    std::fprintf(aus, "const std::size_t Datenworte = %zu;\nalignas(65536) const std::uint64_t Daten[%zu] = {\n",
                 woerter.size(), gepolstert);
    for (std::size_t i = 0; i < woerter.size(); ++i)
        std::fprintf(aus, "0x%llx,%s", static_cast<unsigned long long>(woerter[i]), i % 6 == 5 ? "\n" : "");
    std::fprintf(aus, "};\n}\n");
    if (std::fclose(aus) != 0) {
        std::perror(argv[2]);
        return 1;
    }
    return 0;
}
