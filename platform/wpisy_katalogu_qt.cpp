/*
 * Lists a directory, gives it an identity and renames its entries through Qt's file classes, with
 * names carried as UTF-8 bytes beside their text.
 */
#include "platform/wpisy_katalogu.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

const bool WpisyWidzaNazwyBezKodowania = false;

// Where the system keeps names as text, every name is valid text and its UTF-8 is its bytes.
bool WpisyKatalogu(const QString &katalog, QList<TWpisKatalogu> *wpisy, QString *blad)
{
    // Cleared before the checks, so a failed call leaves an empty list.
    wpisy->clear();
    const QDir dir(katalog);
    if (!QFileInfo(katalog).isDir() || !dir.isReadable()) {
        if (blad)
            *blad = QCoreApplication::translate("Pliki", "nie da się odczytać katalogu");
        return false;
    }
    // System lets in broken links, sockets and devices, which would otherwise be missing.
    const QFileInfoList lista =
        dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &info : lista) {
        TWpisKatalogu w;
        w.nazwa = info.fileName();
        w.bajty = w.nazwa.toUtf8();
        w.ukryty = info.isHidden();
        // exists() follows links, so a link with a lost target stops here.
        if (!info.exists())
            w.rodzaj = TWpisKatalogu::Niedostepny;
        else if (info.isDir())
            w.rodzaj = TWpisKatalogu::Katalog;
        else if (info.isFile())
            w.rodzaj = TWpisKatalogu::Plik;
        else
            w.rodzaj = TWpisKatalogu::Inny;
        wpisy->append(w);
    }
    return true;
}

// Links and ".." are resolved, so different paths to one directory give equal bytes; a
// non-directory gives an empty array.
QByteArray TozsamoscKatalogu(const QString &katalog)
{
    const QFileInfo info(katalog);
    return info.isDir() ? info.canonicalFilePath().toUtf8() : QByteArray();
}

bool ZmienNazweWpisu(const QString &katalog, const QByteArray &z, const QByteArray &na, QString *blad)
{
    QFile plik(QDir(katalog).filePath(QString::fromUtf8(z)));
    // QFile::rename fails when the target name is already taken.
    if (plik.rename(QDir(katalog).filePath(QString::fromUtf8(na))))
        return true;
    if (blad)
        *blad = plik.errorString();
    return false;
}
