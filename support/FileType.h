#pragma once

#include <QString>
#include <QStringList>

// A kind of file the program knows: a name by which drops and dialogs designate it, its
// file-name extensions ("." included, several separated by ";") and its Mac type and creator
// codes. On Linux a file's kind is known by its extension alone; the codes go with the kind
// to the calls that write its files.
class FileType
{
public:
    FileType() = default;
    FileType(QString name, QString extensions, QString macType, QString macCreator);

    const QString& Name() const { return nom; }
    const QString& Extensions() const { return extensionsText; }
    const QString& MacType() const { return typeMac; }
    const QString& MacCreator() const { return createurMac; }

    // The extensions one by one, in their order; empty entries are skipped.
    QStringList extensionList() const;
    // The filter of a file dialog: "Punctavo State (*.punctavo)".
    QString nameFilter() const;
    // Whether the file name ends with one of the extensions, letter case ignored.
    bool matches(const QString& fileName) const;

private:
    QString nom;
    QString extensionsText;
    QString typeMac;
    QString createurMac;
};
