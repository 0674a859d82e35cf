// Helpers of the high-score tests: a temporary working directory per test,
// file access, an unprivileged user for permission checks, and the handling
// of modal windows from timers.
#pragma once

#include "bestendaten.h"

#include <QApplication>
#include <QByteArray>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPoint>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <initializer_list>
#include <vector>

namespace pernola::test {

// Every test runs in a fresh temporary working directory, where the code
// under test finds "PERNOLA.DAT".
class ImArbeitsordner : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ordner_.isValid());
        // Readable and searchable for the unprivileged user of AlsBenutzer.
        ASSERT_EQ(::chmod(QFile::encodeName(ordner_.path()).constData(), 0755), 0);
        vorher_ = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(ordner_.path()));
    }
    void TearDown() override { QDir::setCurrent(vorher_); }

    static void Schreibe(const QByteArray& inhalt, const char* name = Bestendatei) {
        QFile datei(QString::fromLatin1(name));
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(datei.write(inhalt), inhalt.size());
    }
    static QByteArray Lies(const char* name = Bestendatei) {
        QFile datei(QString::fromLatin1(name));
        return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
    }
    QStringList Eintraege() const {
        return QDir(ordner_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

private:
    QTemporaryDir ordner_;
    QString vorher_;
};

inline QByteArray AlsBytes(const BestenDaten& d) {
    return QByteArray(reinterpret_cast<const char*>(d.Roh().data()), BestenDaten::Groesse);
}

inline BestenDaten AusBytes(const QByteArray& b) {
    BestenDaten::Bytes bytes{};
    for (int i = 0; i < BestenDaten::Groesse && i < b.size(); ++i) bytes[i] = static_cast<std::uint8_t>(b[i]);
    return BestenDaten(bytes);
}

// The ordinary user of AlsBenutzer ("nobody").
inline constexpr uid_t Benutzer = 65534;

// Runs `schritt` with the rights of an ordinary user. The tests run as root,
// who may write a file whatever its mode, so a check of a read-only file or
// directory would pass without ever reaching the failure; the effective user
// and group ids are lowered for the call.
inline void AlsBenutzer(const std::function<void()>& schritt) {
    if (::geteuid() != 0) {
        schritt();
        return;
    }
    ASSERT_EQ(::setegid(Benutzer), 0);
    ASSERT_EQ(::seteuid(Benutzer), 0);
    schritt();
    ASSERT_EQ(::seteuid(0), 0);
    ASSERT_EQ(::setegid(0), 0);
}

// Hands the working directory (and, if given, a file in it) to the user of
// AlsBenutzer, as a player's own folder: new files may be made and any file
// renamed or removed there. Without root both are the user's already.
inline void FuerDenBenutzer(const char* datei = nullptr) {
    if (::geteuid() != 0) return;
    ASSERT_EQ(::chown(QFile::encodeName(QDir::currentPath()).constData(), Benutzer, Benutzer), 0);
    if (datei != nullptr) {
        ASSERT_EQ(::chown(datei, Benutzer, Benutzer), 0);
    }
}

// Hands the modal window named `name` to `schritt` as soon as it is the
// active modal window. Polls with fresh single-shot timers, so it also runs
// inside the nested loop of another modal window. After about five seconds
// without it the test fails and every modal window is closed.
inline void BeiModal(const QString& name, std::function<void(QWidget*)> schritt, int versuche = 1000) {
    QTimer::singleShot(5, [name, schritt = std::move(schritt), versuche]() mutable {
        QWidget* w = QApplication::activeModalWidget();
        if (w != nullptr && w->isVisible() && w->objectName() == name) {
            schritt(w);
            return;
        }
        if (versuche > 0) {
            BeiModal(name, std::move(schritt), versuche - 1);
            return;
        }
        ADD_FAILURE() << "no modal window " << name.toStdString();
        // A dialog may refuse to be closed (the high-score list in entry
        // mode): it is ended instead.
        while (QWidget* offen = QApplication::activeModalWidget()) {
            if (auto* dialog = qobject_cast<QDialog*>(offen)) {
                dialog->done(QDialog::Rejected);
            } else {
                offen->close();
            }
        }
    });
}

// A message box as the user saw it.
struct Meldungsbild {
    QString titel;
    QString text;  // line breaks as "\n"
    QPoint ort;
};

// Records the next message box and presses its OK button.
inline void FangeMeldung(std::vector<Meldungsbild>& ziel) {
    BeiModal(QStringLiteral("Meldung"), [&ziel](QWidget* box) {
        const auto* text = box->findChild<QLabel*>(QStringLiteral("Text"));
        ziel.push_back({box->windowTitle(), text != nullptr ? text->text() : QString(), box->pos()});
        auto* ok = box->findChild<QPushButton*>(QStringLiteral("OK"));
        ASSERT_NE(ok, nullptr);
        ok->click();
    });
}

}  // namespace pernola::test
