#pragma once
// The home screen's view of the application state: every number and text its cards,
// tiles and bars show, as QML reads them, worked out again at each change of the profile.
// The wheel card and the event tile also follow the clock: their views call `rileggiRuota`
// and `rileggiEvento` on their own timers, which read the state's present moment. One
// object lives as long as the home screen, so the cards bound to it are never rebuilt.
#include <QFont>
#include <QObject>
#include <QPointer>
#include <QSizeF>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class Applicazione;

class StatoHome : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// The application state (an Applicazione).
    Q_PROPERTY(QObject* app READ app WRITE impostaApp NOTIFY appChanged)
    Q_PROPERTY(QVariantMap targa READ targa NOTIFY profiloChanged)
    Q_PROPERTY(QVariantMap stecca READ stecca NOTIFY profiloChanged)
    Q_PROPERTY(QVariantMap strada READ strada NOTIFY profiloChanged)
    Q_PROPERTY(QVariantMap collezione READ collezione NOTIFY profiloChanged)
    Q_PROPERTY(QVariantMap missioni READ missioni NOTIFY profiloChanged)
    Q_PROPERTY(QVariantMap trofei READ trofei NOTIFY profiloChanged)
    Q_PROPERTY(QVariantMap serie READ serie NOTIFY profiloChanged)
    Q_PROPERTY(QVariantMap tornei READ tornei NOTIFY profiloChanged)
    Q_PROPERTY(QVariantList barraBassa READ barraBassa NOTIFY profiloChanged)
    Q_PROPERTY(QVariantMap carriera READ carriera NOTIFY profiloChanged)
    Q_PROPERTY(QVariantMap ruota READ ruota NOTIFY ruotaChanged)
    Q_PROPERTY(QVariantMap evento READ evento NOTIFY eventoChanged)
    /// The window or chooser the environment asks to open by itself (`PV_VAI`).
    Q_PROPERTY(QString vai READ vai CONSTANT)
    /// The game that chooser opens on: nine-ball when `PV_SPECIALITA` is "9".
    Q_PROPERTY(bool vaiPalla9 READ vaiPalla9 CONSTANT)

public:
    explicit StatoHome(QObject* parent = nullptr);

    QObject* app() const;
    void impostaApp(QObject* app);

    QVariantMap targa() const { return m_targa; }
    QVariantMap stecca() const { return m_stecca; }
    QVariantMap strada() const { return m_strada; }
    QVariantMap collezione() const { return m_collezione; }
    QVariantMap missioni() const { return m_missioni; }
    QVariantMap trofei() const { return m_trofei; }
    QVariantMap serie() const { return m_serie; }
    QVariantMap tornei() const { return m_tornei; }
    QVariantList barraBassa() const { return m_barraBassa; }
    QVariantMap carriera() const { return m_carriera; }
    QVariantMap ruota() const { return m_ruota; }
    QVariantMap evento() const { return m_evento; }
    QString vai() const;
    bool vaiPalla9() const;

    /// The wheel card again at the present moment: the free spin is read afresh, so it
    /// comes back after midnight without anything else changing.
    Q_INVOKABLE void rileggiRuota();
    /// The event tile again at the present moment.
    Q_INVOKABLE void rileggiEvento();

    /// Shows a main screen by name ("carriera", "negozio", "tornei", "eventi").
    Q_INVOKABLE void mostra(const QString& schermo);
    /// Opens a side panel by name ("missioni", "strada", "trofei", "area").
    Q_INVOKABLE void apriPannello(const QString& pannello);
    /// Whether the game-server account is in use (fixed for the run).
    Q_INVOKABLE bool accountAttivo() const;

signals:
    void appChanged();
    void profiloChanged();
    void ruotaChanged();
    void eventoChanged();

private:
    void rileggiProfilo();

    QPointer<Applicazione> m_app;
    QMetaObject::Connection m_collegamento;
    QVariantMap m_targa, m_stecca, m_strada, m_collezione, m_missioni, m_trofei, m_serie, m_tornei, m_carriera, m_ruota, m_evento;
    QVariantList m_barraBassa;
};

/// The home's helpers for QML that need no state: the canvas, letter spacing, the
/// catalogue's cue colours.
class ContiHomeQml : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(ContiHome)
    QML_SINGLETON
public:
    using QObject::QObject;
    /// Scale of the home's canvas in a window W × H, and the canvas' design size.
    Q_INVOKABLE static qreal scala(qreal larghezza, qreal altezza);
    Q_INVOKABLE static QSizeF tela(qreal larghezza, qreal altezza);
    /// `carattere` with `spazio` points between its letters.
    Q_INVOKABLE static QFont spaziato(const QFont& carattere, qreal spazio);
    /// The colours of the catalogue's cue at `indice` (from the end when negative).
    Q_INVOKABLE static QVariantList coloriCatalogo(int indice);
    /// The colours of the catalogue cue `id` (the first cue's for an unknown id).
    Q_INVOKABLE static QVariantList coloriStecca(const QString& id);
    /// The rarity (0 to 3) of the catalogue cue `id`.
    Q_INVOKABLE static int raritaStecca(const QString& id);
};
