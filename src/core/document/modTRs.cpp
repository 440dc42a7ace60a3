#include "core/document/modTRs.h"

#include "core/document/DocumentState.h"
#include "core/document/RecordKey.h"
#include "core/document/RecordKeyReader.h"
#include "core/document/Windows1252.h"
#include "core/versions/LayoutVersions.h"

#include <QFile>

namespace Lumis::modTRs {

using namespace Qt::StringLiterals;

QString versionCode(const QString &header)
{
    constexpr qsizetype VersionCodeIndex = 123;
    return header.mid(VersionCodeIndex, 1);
}

QString IdentificaConvenio(const QString &codigo)
{
    const QString trimmed = codigo.trimmed();
    const LayoutVersion *version
            = trimmed.size() == 1 ? layoutVersionOfCode(trimmed.at(0)) : nullptr;
    return version ? version->name.toString() : QString();
}

QString LeTipoLinha(QIODevice &arquivo)
{
    if (arquivo.atEnd())
        return modConvenios::RetornaTipoTR(QString(126, u'0'));
    const QByteArray line = arquivo.readLine();
    return modConvenios::RetornaTipoTR(
            Windows1252::decode(line.first(std::min(RecordKeyWithSubtypeLength, line.size()))));
}

bool LocalizaLinhasTipo(const QString &caminho, const QString &tipo, qint32 &primeira,
                        qint32 &ultima, const std::function<bool()> &continuar)
{
    primeira = -1;
    ultima = -2;
    QFile file(caminho);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return false;
    const std::optional<RecordKeyBytes> wanted = RecordKeyBytes::fromText(tipo);
    RecordKeyReader keys(file);
    for (qint32 index = 0; const std::optional<RecordKeyBytes> key = keys.next(); ++index) {
        if (wanted && *key == *wanted) {
            if (primeira < 0)
                primeira = index;
            ultima = index;
        }
        if (*key == RecordKeyReader::EndOfFileKey)
            break;
        if (continuar && (index + 1) % RecordKeyReader::LinesBetweenQuestions == 0 && !continuar())
            break;
    }
    return true;
}

bool LocalizaLinhasTipo(const QString &tipo, qint32 &primeira, qint32 &ultima)
{
    return LocalizaLinhasTipo(modGeneral::gsArquivo, tipo, primeira, ultima);
}

} // namespace Lumis::modTRs
