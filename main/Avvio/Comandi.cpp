/*
 * Passes the menu's commands on to the updater and relays its alert and bring-forward signals as
 * its own.
 */
#include "Comandi.h"

#include <QDesktopServices>

#include "VTAggiornamento.h"

Comandi::Comandi(VTAggiornamento& aggiornamento, std::function<bool(const QUrl&)> apri, QObject* parent)
    : QObject(parent), m_aggiornamento(aggiornamento), m_apri(std::move(apri)) {
    // Calling an empty std::function throws, so the desktop's opener takes its place.
    if (!m_apri) m_apri = [](const QUrl& u) { return QDesktopServices::openUrl(u); };
    connect(&m_aggiornamento, &VTAggiornamento::avvisoMenu, this, &Comandi::avvisoAggiornamenti);
    connect(&m_aggiornamento, &VTAggiornamento::primoPiano, this, &Comandi::primoPiano);
}

bool Comandi::aggiornamentiAttivi() const { return m_aggiornamento.attivo(); }

void Comandi::verificaAggiornamenti() {
    // The window comes forward first, whatever the updater then does.
    emit primoPiano();
    m_aggiornamento.verificaDalMenu();
}

void Comandi::installaAggiornamento() { m_aggiornamento.installa(); }

// An invalid address gives false without reaching the opener.
bool Comandi::apri(const QUrl& indirizzo) { return indirizzo.isValid() && m_apri(indirizzo); }

void Comandi::esci() { emit uscita(); }
