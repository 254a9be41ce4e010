// Prints N script texts made from the words of the team's collection in its styles, one a line,
// UTF-8: the collections of any size that the checker's benchmark gives its menus.
//
//   generated_scripts N
#include "ProposalFixtures.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    const long count = argc == 2 ? std::strtol(argv[1], nullptr, 10) : 0;
    if (count <= 0) {
        std::fprintf(stderr, "usage: generated_scripts N\n");
        return 2;
    }
    for (const std::u16string& script : GeneratedScripts(LuaScriptsFixture(), size_t(count)))
        std::printf("%s\n", Utf8FromUtf16(script).c_str());
    return 0;
}
