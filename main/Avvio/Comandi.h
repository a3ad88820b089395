#pragma once
// The window's menu commands: the update check (offered only while the updater is
// enabled), the contact addresses of the Help menu and the quit. The update check's
// outcome comes back as `avvisoAggiornamenti`, which the window shows as its alert.
#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <functional>

class VTAggiornamento;

class Comandi : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application entry.")
public:
    /// `apri` opens an address in the default browser or mail program; none: the desktop's.
    explicit Comandi(VTAggiornamento& aggiornamento, std::function<bool(const QUrl&)> apri = {},
                     QObject* parent = nullptr);

    /// The update check is offered: the updater is enabled in this build.
    Q_INVOKABLE bool aggiornamentiAttivi() const;
    /// "Verifica aggiornamenti…": brings the window forward, checks in view of the player
    /// and reports in `avvisoAggiornamenti`.
    Q_INVOKABLE void verificaAggiornamenti();
    /// "Installa ora" in the update alert.
    Q_INVOKABLE void installaAggiornamento();
    /// Opens a contact address ("Visita il sito web", "Contattaci per Email", "Contattaci
    /// su WhatsApp") in the default browser or mail program; false when nothing opened it.
    Q_INVOKABLE bool apri(const QUrl& indirizzo);
    /// "Esci da Brontavia": the window closes and the program ends as after its close button.
    Q_INVOKABLE void esci();

signals:
    /// The alert after an update check; with `offreInstallazione` it asks "Installa ora"
    /// or "Più tardi".
    void avvisoAggiornamenti(const QString& titolo, const QString& testo, bool offreInstallazione);
    /// The window should come forward.
    void primoPiano();
    /// The player asked to quit.
    void uscita();

private:
    VTAggiornamento& m_aggiornamento;
    std::function<bool(const QUrl&)> m_apri;
};
