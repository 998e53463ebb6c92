#pragma once

#include <QString>
#include <QTemporaryDir>

// Points the program's resources and documents folders at a fresh temporary tree for the
// lifetime of a test, and puts the real ones back afterwards. Access rules set through
// FileAccess during the test are cleared too.
class TestFolders
{
public:
    TestFolders();
    ~TestFolders();

    QString root() const { return tree.path(); }
    QString resources() const;
    QString documents() const;

    // Writes a file below the root and returns its path.
    QString write(const QString& relativePath, const QByteArray& contents) const;

private:
    QTemporaryDir tree;
};
