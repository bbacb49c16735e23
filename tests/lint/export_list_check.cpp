// Compares a driver library's exported functions, read from its dynamic symbol table, with the
// driver's export list (tests/lint/<driver>_exports.txt) and with its public header's
// declarations, and prints every name that is missing or extra. Exit status 0 when all three
// agree.
//
//   export_list_check --library libondrim_64.so --list ondrim_exports.txt
//                     --header ondrim.h --prefix ondrim_
#include <elf.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Names = std::set<std::string>;

std::optional<std::string> readFile(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A span of the file that must lie inside it.
template <typename T> const T *at(const std::string &file, uint64_t offset, uint64_t count = 1) {
    if (offset > file.size() || count > (file.size() - offset) / sizeof(T)) return nullptr;
    return reinterpret_cast<const T *>(file.data() + offset);
}

// The defined global or weak functions of the dynamic symbol table whose names begin with
// `prefix`, or nothing when the file is no 64-bit ELF object with such a table.
std::optional<Names> exportedFunctions(const std::string &file, const std::string &prefix) {
    const auto *header = at<Elf64_Ehdr>(file, 0);
    if (!header || std::memcmp(header->e_ident, ELFMAG, SELFMAG) != 0 ||
        header->e_ident[EI_CLASS] != ELFCLASS64 || header->e_shentsize != sizeof(Elf64_Shdr))
        return std::nullopt;
    const auto *sections = at<Elf64_Shdr>(file, header->e_shoff, header->e_shnum);
    if (!sections) return std::nullopt;
    for (size_t i = 0; i < header->e_shnum; ++i) {
        const Elf64_Shdr &table = sections[i];
        if (table.sh_type != SHT_DYNSYM || table.sh_entsize != sizeof(Elf64_Sym) ||
            table.sh_link >= header->e_shnum)
            continue;
        const Elf64_Shdr &strings = sections[table.sh_link];
        const auto *symbols =
            at<Elf64_Sym>(file, table.sh_offset, table.sh_size / sizeof(Elf64_Sym));
        const char *text = at<char>(file, strings.sh_offset, strings.sh_size);
        if (!symbols || !text) return std::nullopt;
        Names names;
        for (size_t s = 0; s < table.sh_size / sizeof(Elf64_Sym); ++s) {
            const Elf64_Sym &symbol = symbols[s];
            const unsigned bind = ELF64_ST_BIND(symbol.st_info);
            if (ELF64_ST_TYPE(symbol.st_info) != STT_FUNC || symbol.st_shndx == SHN_UNDEF ||
                (bind != STB_GLOBAL && bind != STB_WEAK) || symbol.st_name >= strings.sh_size)
                continue;
            const char *name = text + symbol.st_name;
            const std::string_view view(name, strnlen(name, strings.sh_size - symbol.st_name));
            if (view.substr(0, prefix.size()) == prefix) names.emplace(view);
        }
        return names;
    }
    return std::nullopt;
}

// The export list: the functions, and the callbacks ("callback <name>") exported beside them.
struct ExportList {
    Names functions;
    Names callbacks;
};
ExportList readList(const std::string &text) {
    ExportList list;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.empty() || line[0] == '#') continue;
        constexpr std::string_view kCallback = "callback ";
        if (line.compare(0, kCallback.size(), kCallback) == 0)
            list.callbacks.insert(line.substr(kCallback.size()));
        else
            list.functions.insert(line);
    }
    return list;
}

// The functions the header declares: "<PREFIX>_API <type> [<calling convention>] <name>(".
Names declaredFunctions(const std::string &header, const std::string &prefix) {
    std::string api;
    for (char c : prefix.substr(0, prefix.size() - 1))
        api.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
    const std::regex declaration(api + "_API\\s[^;(]*?\\b(" + prefix + "\\w+)\\s*\\(");
    Names names;
    for (std::sregex_iterator it(header.begin(), header.end(), declaration), end; it != end; ++it)
        names.insert((*it)[1].str());
    return names;
}

// Prints the names of `expected` that `actual` lacks; returns their number.
size_t report(const char *what, const Names &expected, const Names &actual) {
    size_t count = 0;
    for (const std::string &name : expected)
        if (!actual.count(name)) {
            std::cout << what << ": " << name << "\n";
            ++count;
        }
    return count;
}

} // namespace

int main(int argc, char **argv) {
    std::string library, listPath, headerPath, prefix;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view option = argv[i];
        if (option == "--library") library = argv[i + 1];
        if (option == "--list") listPath = argv[i + 1];
        if (option == "--header") headerPath = argv[i + 1];
        if (option == "--prefix") prefix = argv[i + 1];
    }
    const auto file = readFile(library);
    const auto listText = readFile(listPath);
    const auto header = readFile(headerPath);
    if (prefix.empty() || !file || !listText || !header) {
        std::cerr << "usage: export_list_check --library <.so> --list <names> --header <.h> "
                     "--prefix <prefix_>\n";
        return 2;
    }
    const auto exported = exportedFunctions(*file, prefix);
    if (!exported) {
        std::cerr << library << ": no dynamic symbol table of a 64-bit ELF object\n";
        return 2;
    }
    const ExportList list = readList(*listText);
    Names allowed = list.functions;
    allowed.insert(list.callbacks.begin(), list.callbacks.end());
    const Names declared = declaredFunctions(*header, prefix);

    size_t faults = 0;
    faults += report("missing from the library", allowed, *exported);
    faults += report("exported but not in the list", *exported, allowed);
    faults += report("missing from the header", allowed, declared);
    faults += report("declared but not in the list", declared, allowed);
    std::cout << library << ": " << exported->size() << " exported, " << list.functions.size()
              << " functions and " << list.callbacks.size() << " callbacks listed, "
              << declared.size() << " declared; " << faults << " differences\n";
    return faults == 0 ? 0 : 1;
}
