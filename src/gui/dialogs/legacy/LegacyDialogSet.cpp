#include "gui/dialogs/legacy/LegacyDialogSet.h"

#include "core/versions/LayoutVersions.h"
#include "gui/navigation/LegacyNavigation.h"
#include "gui/dialogs/legacy/LegacyRecordDialog.h"
#include "gui/navigation/Navigators.h"

#include <algorithm>

namespace Lumis {

namespace {

/// Sets the Tab chain of \a dialog to the controls named by \a chain, in that order.
void setTabChain(QWidget &dialog, std::span<const QStringView> chain)
{
    QWidget *previous = nullptr;
    for (QStringView name : chain) {
        auto *next = dialog.findChild<QWidget *>(name.toString());
        Q_ASSERT(next);
        if (previous)
            QWidget::setTabOrder(previous, next);
        previous = next;
    }
}

} // namespace

QStringView legacyDialogKey(const RecordDialogDesign &design)
{
    return design.formName.sliced(design.formName.indexOf(u"_Tr") + 3);
}

LegacyDialogSet::LegacyDialogSet(const LegacyVersionDialogs &version)
    : m_version(version)
    , m_instances(version.designs,
                  [this](const RecordDialogDesign &design) { return create(design); })
{ }

const RecordDialogDesign *LegacyDialogSet::designOf(QStringView chave) const
{
    const auto design = std::find_if(
            m_version.designs.begin(), m_version.designs.end(),
            [chave](const RecordDialogDesign &d) { return legacyDialogKey(d) == chave; });
    return design == m_version.designs.end() ? nullptr : &*design;
}

LegacyRecordDialog *LegacyDialogSet::dialog(QStringView chave)
{
    const RecordDialogDesign *design = designOf(chave);
    if (!design)
        return nullptr;
    return static_cast<LegacyRecordDialog *>(m_instances.dialog(design->formName.toString()));
}

LegacyRecordDialog *LegacyDialogSet::create(const RecordDialogDesign &design) const
{
    const QStringView chave = legacyDialogKey(design);
    const LegacyRecordFields *campos = legacyDialogRecord(m_version.records, chave);
    Q_ASSERT(campos);
    auto *created = new LegacyRecordDialog(design, *campos);
    for (const LegacyTabChain &chain : m_version.tabChains) {
        if (chain.key == chave)
            setTabChain(*created, chain.controls);
    }
    return created;
}

void LegacyDialogSet::navigate(DocumentView &box, qint32 linha, qint16 coluna, const QString &tipo,
                               bool &movidoEsquerda)
{
    const RecordDialogDesign *design = designOf(tipo);
    if (!design) {
        DocumentNavigators::showInvalidRecord(box, linha, coluna, tipo, movidoEsquerda);
        return;
    }
    // The header and the informant's address keep what their dialog shows while it stays
    // current.
    const bool cabecalho = tipo == u"10" || tipo == u"11";
    const LegacyNavigationTarget target{dialog(tipo), design->firstBox, cabecalho, tipo == u"10"};
    navigateLegacyRecord(target, layoutVersionOf(m_version.version).module, box, linha, coluna,
                         movidoEsquerda);
}

void LegacyDialogSet::registerNavigator()
{
    DocumentNavigators::setNavigator(
            layoutVersionOf(m_version.version).name.toString(),
            [this](DocumentView &box, qint32 linha, qint16 coluna, const QString &tipo,
                   bool &movidoEsquerda) { navigate(box, linha, coluna, tipo, movidoEsquerda); });
}

} // namespace Lumis
