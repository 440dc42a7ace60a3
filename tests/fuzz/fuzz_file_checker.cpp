// Runs the whole-file checker of every layout version over the input, saved as a file.

#include "FuzzInput.h"

#include "core/verification/FileChecker.h"
#include "core/versions/LayoutVersions.h"

#include <memory>

using namespace Lumis;
using namespace Lumis::Fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // The input's bytes are used unchanged as the file's contents.
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString path = ScratchFile::write(bytes);
    // Counts newlines plus one: "a\nb" gives 2, and a trailing newline counts an empty last line,
    // so every line a checker can name fits within this bound.
    const qint32 lines = qint32(bytes.count('\n')) + 1;
    for (const LayoutVersion &version : layoutVersions()) {
        // unique_ptr owns each checker, so it and its connection end with each pass of the loop.
        const std::unique_ptr<FileChecker> checker = version.createChecker(nullptr);
        QObject::connect(checker.get(), &FileChecker::Erro, [lines](const QString &, qint32 line) {
            expect(line >= 0 && line <= lines, "a finding names a line of the file, or none");
        });
        checker->checkFile(path, lines);
    }
    return 0;
}
