#pragma once

#include "core/layouts/legacy/LegacyLayout.h"

#include <QChar>
#include <QStringView>

#include <memory>
#include <span>

class QObject;

namespace Lumis {

class FileChecker;
class SearchLayout;
struct DictionaryVersion;

/// One layout version of the fiscal file: everything the program chooses by the version.
struct LayoutVersion
{
    /// The structure code, character 124 of the header line.
    char16_t code;
    /// The version's name: modDocument::gsConvenio of its files, clsConvenio::sNome.
    QStringView name;
    /// The name as the user reads it, e.g. "142/02".
    QStringView label;
    /// The module that the version's error texts name, e.g. "modConv142_02".
    QStringView module;
    /// Creates the whole-file checker.
    std::unique_ptr<FileChecker> (*createChecker)(QObject *parent);
    /// Creates what find and replace ask of the version's layout.
    std::unique_ptr<SearchLayout> (*createSearchLayout)();
    /// The record types and field rules of a version with a layout dictionary; null otherwise.
    const DictionaryVersion *dictionary;
    /// The fixed tables of a version without a layout dictionary; null otherwise.
    const LegacyTables *legacy;
};

/// Every layout version, in the order of their structure codes.
std::span<const LayoutVersion> layoutVersions();

/// The version of structure code \a code; null for any other code.
const LayoutVersion *layoutVersionOfCode(QChar code);

/// The version named \a name (its row's name, e.g. "3199"); null for any other name.
const LayoutVersion *layoutVersionNamed(QStringView name);

/// The version whose layout dictionary is \a dictionary, which must be one of the table's.
const LayoutVersion &layoutVersionOf(const DictionaryVersion &dictionary);

/// The version laid out by the fixed tables \a legacy.
const LayoutVersion &layoutVersionOf(LegacyVersion legacy);

} // namespace Lumis
