// Test files as they come from disk, damaged or foreign: reading never
// crashes, and a file that opens is saved, opened and saved again to the
// same bytes, what this version does not know included.
#include "check.h"
#include "test_document.h"

#include <string>

using namespace zensurex;
using namespace zensurex::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const auto read = ReadTestDocument(bytes);
    if (!std::holds_alternative<TestDocument>(read)) {
        Require(!std::get<TestFileProblem>(read).what.empty(), "a file that does not open says why");
        return 0;
    }
    const std::string saved = WriteTestDocument(std::get<TestDocument>(read));
    const auto reread = ReadTestDocument(saved);
    if (!std::holds_alternative<TestDocument>(reread))
        Broken("a saved test opens again", std::get<TestFileProblem>(reread).what + "\n" + saved);
    Require(WriteTestDocument(std::get<TestDocument>(reread)) == saved, "save, open, save gives the same bytes", saved);
    return 0;
}
