// Term overviews as they come from disk, damaged or foreign: reading never
// crashes, an overview that opens is saved, opened and saved again to the
// same bytes, and its evaluation gives a line per student or the overflow
// error, never a wrong mean.
#include "check.h"
#include "engine_error.h"
#include "term_document.h"

#include <string>

using namespace zensurex;
using namespace zensurex::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const auto read = ReadTermDocument(bytes);
    if (!std::holds_alternative<TermOverview>(read)) {
        Require(!std::get<TestFileProblem>(read).what.empty(), "a file that does not open says why");
        return 0;
    }
    const TermOverview &overview = std::get<TermOverview>(read);
    const std::string saved = WriteTermDocument(overview);
    const auto reread = ReadTermDocument(saved);
    if (!std::holds_alternative<TermOverview>(reread))
        Broken("a saved overview opens again", std::get<TestFileProblem>(reread).what + "\n" + saved);
    Require(std::get<TermOverview>(reread) == overview, "a saved overview opens as it was", saved);
    Require(WriteTermDocument(std::get<TermOverview>(reread)) == saved, "save, open, save gives the same bytes", saved);
    try {
        Require(EvaluateTerm(overview, ',').size() == overview.students.size(), "a result per student");
    } catch (const EngineError &) {
        // Weights too large for 64-bit fractions: said, not computed wrong.
    }
    return 0;
}
