// vt-pubblica: the maker's publishing step.
//   vt-pubblica chiavi SEGRETA PUBBLICA
//   vt-pubblica firma-build ALBERO SEGRETA
//   vt-pubblica pacchetto ALBERO NOME USCITA.tar.gz
//   vt-pubblica elenco SEGRETA USCITA.json PRODOTTO VERSIONE BUILD URL PACCHETTO [DATA [NOTA…]]
// Secret keys live in files of their own (mode 0600) that never enter the repository.
#include "ChiaviAggiornamenti.h"
#include "Crittografia.h"
#include "Pubblica.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

#include <cstdio>

namespace {
// Returns the failure status so that main can report and leave in one statement.
int errore(const char* testo) {
    std::fprintf(stderr, "vt-pubblica: %s\n", testo);
    return 1;
}

// Permissions come after the commit, since the path names the finished file only from then on. A
// failure there also counts as a failed write.
bool scrivi(const QString& percorso, const QByteArray& dati, QFile::Permissions permessi) {
    QSaveFile f(percorso);
    if (!f.open(QIODevice::WriteOnly) || f.write(dati) != dati.size() || !f.commit()) return false;
    return QFile::setPermissions(percorso, permessi);
}

// Trimming drops the newline that `chiavi` puts after a key. An unreadable file and a blank one
// both give an empty array.
QByteArray leggi(const QString& percorso) {
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll().trimmed() : QByteArray();
}
}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments().mid(1);
    // value(0) gives an empty string when there are no arguments, so that call falls through to
    // the usage text.
    const QString comando = a.value(0);
    if (comando == QStringLiteral("chiavi") && a.size() == 3) {
        const CoppiaChiavi c = generaChiavi();
        if (c.segreta.isEmpty()) return errore("libsodium non disponibile");
        if (!scrivi(a[1], c.segreta + '\n', QFile::ReadOwner | QFile::WriteOwner) ||
            !scrivi(a[2], c.pubblica + '\n', QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther))
            return errore("impossibile scrivere le chiavi");
        std::printf("%s\n", c.pubblica.constData());
        return 0;
    }
    if (comando == QStringLiteral("firma-build") && a.size() == 3) {
        if (!firmaBuild(a[1], leggi(a[2]), contesto(chiavi_aggiornamenti::dominioBuild)))
            return errore("impossibile firmare la build");
        return 0;
    }
    if (comando == QStringLiteral("pacchetto") && a.size() == 4) {
        if (!impacchetta(a[1], a[2], a[3])) return errore("impossibile creare il pacchetto");
        return 0;
    }
    // The command and its seven required arguments make 8. With 11 entries, a[8] is the date and
    // a[9] and a[10] are notes; with 8, the date and notes stay empty.
    if (comando == QStringLiteral("elenco") && a.size() >= 8) {
        Pubblicazione p;
        p.prodotto = a[3];
        p.versione = a[4];
        bool ok = false;
        p.build = a[5].toLongLong(&ok);
        // toLongLong also returns 0 on failure, so only the flag tells bad text from a real build
        // 0.
        if (!ok) return errore("build non valida");
        p.url = a[6];
        p.pacchetto = a[7];
        p.data = a.value(8);
        p.note = a.mid(9);
        const auto testo = testoElenco(p);
        if (!testo) return errore("pacchetto illeggibile");
        // Signing precedes both writes, so a bad key leaves existing files alone. The signature
        // covers the exact bytes written, final newline included, under a different domain
        // constant from the one for builds.
        const QByteArray f = firma(contesto(chiavi_aggiornamenti::dominio), *testo, leggi(a[1]));
        if (f.isEmpty()) return errore("chiave segreta non valida");
        const auto permessi = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
        // The signature goes beside the list: lista.json gets lista.json.sig.
        if (!scrivi(a[2], *testo, permessi) || !scrivi(a[2] + QStringLiteral(".sig"), f + '\n', permessi))
            return errore("impossibile scrivere l'elenco");
        return 0;
    }
    std::fprintf(stderr,
                 "uso: vt-pubblica chiavi SEGRETA PUBBLICA\n"
                 "     vt-pubblica firma-build ALBERO SEGRETA\n"
                 "     vt-pubblica pacchetto ALBERO NOME USCITA.tar.gz\n"
                 "     vt-pubblica elenco SEGRETA USCITA.json PRODOTTO VERSIONE BUILD URL PACCHETTO [DATA [NOTA...]]\n");
    // Status 2 marks a wrong call, including a known command with the wrong number of arguments; 1
    // means the work itself failed.
    return 2;
}
