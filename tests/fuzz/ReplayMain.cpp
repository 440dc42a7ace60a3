// Runs a fuzz target over given inputs where libFuzzer is not linked (a build without the
// sanitizers): each argument is an input file or a folder of them; options ("-…") are ignored.

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size);

namespace {

bool runInput(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        return false;
    }
    const QByteArray bytes = file.readAll();
    std::fprintf(stderr, "Running: %s\n", qPrintable(path));
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t *>(bytes.constData()),
                           std::size_t(bytes.size()));
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    int inputs = 0;
    for (int index = 1; index < argc; ++index) {
        const QString argument = QString::fromLocal8Bit(argv[index]);
        if (argument.startsWith(u'-'))
            continue;
        QStringList paths{argument};
        if (QFileInfo(argument).isDir()) {
            const QDir folder(argument);
            paths.clear();
            for (const QString &name : folder.entryList(QDir::Files, QDir::Name))
                paths << folder.filePath(name);
        }
        for (const QString &path : paths) {
            if (!runInput(path))
                return 1;
            ++inputs;
        }
    }
    std::printf("%d inputs run\n", inputs);
    return inputs > 0 ? 0 : 1;
}
