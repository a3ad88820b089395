/*
 * Reads the track titles from the sound engine's table and checks a chosen index against its size.
 */
#include "Brani.h"

#include "Suoni.h"

QStringList Brani::titoli() {
    QStringList t;
    for (const auto& b : Suoni::brani) t << QString::fromUtf8(b.nome.data(), qsizetype(b.nome.size()));
    return t;
}

int Brani::segnato(bool musica, qint64 brano) {
    return musica && brano >= 0 && brano < qint64(Suoni::brani.size()) ? int(brano) : -1;
}
