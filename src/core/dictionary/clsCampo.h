#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>

namespace Lumis {

/// One field of a record layout: a plain record.
///
/// The record builders set the name, help text, width, format, box, mandatory flag and check
/// code; clsTR::Adiciona_Campo sets the index, the two positions and the two messages.
/// `CaixaTexto` is the objectName of the dialog's text box that edits the field (empty for the
/// record-key fields, which no box changes); the record dialog resolves it to its own widget, so
/// the dictionary never holds a widget and outlives any dialog instance.
struct clsCampo
{
    qint16 Indice = 0;         ///< 1-based number of the field within its record type
    QString DenominacaoCampo;  ///< name shown to the user
    QString DescricaoConteudo; ///< help text, lines joined by CR LF
    qint16 Tamanho = 0;        ///< width in characters
    qint16 PosicaoIni = 0;     ///< first character position, 1-based
    qint16 PosicaoFim = 0;     ///< last character position, 1-based, inclusive
    QString Formato;           ///< "N" numeric or "X" alphanumeric
    QString CaixaTexto;        ///< objectName of the editing box; empty when none
    bool CampoObrigatorio = false;
    QString MensagemObrigatorio;
    qint16 FuncaoValidacao = 0; ///< a CheckCode; -1 means no check
    QString MensagemInvalido;

    bool hasBox() const { return !CaixaTexto.isEmpty(); }
};

/// The message of a field named \a denominacao whose content its rules refuse: "Conteúdo do
/// campo", the name in double quotation marks and "inválido.".
QString invalidContentMessage(QStringView denominacao);

} // namespace Lumis
