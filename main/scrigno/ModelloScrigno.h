#pragma once
// The 3D treasure chest of one kind (wood, silver, gold): a planked box on four ball feet
// with metal bands, corner posts, ring handles and a front lock, an arched lid on a
// hinge, a hidden heap of coins (and gems) inside, an inner light, the studio's lights and
// camera and a soft shadow; its idle motion, its opening (a shake, the lid flung open,
// the treasure lit from within and a fountain of coins) and the same opening posed frame
// by frame for picture sequences.
//
// The object holds the chest as data: the parts are built from their shapes and merged
// into one mesh a material within each moving group (the whole chest, the body, the
// treasure, the lid), so that the renderer draws some fifteen meshes instead of 150
// nodes. The QML item VistaScrigno3D (module Brontavia.Scrigno) draws it and advances its
// clock each frame; QML also knows it as Scrigno3D.
#include <QColor>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQuaternion>
#include <QUrl>
#include <QVector3D>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <string>
#include <vector>

#include "Geometria.h"
#include "Materiale.h"
#include "Negozio.h"
#include "Nodo3D.h"

namespace Scrigno3D {

/// The node a part hangs from: the whole chest (feet and shadow), the body, the treasure
/// inside it or the lid's hinge.
enum class Gruppo { radice, corpo, tesoro, coperchio };
/// The material a part wears.
enum class Tinta { tavole, metallo, nero, fodera, facciaMoneta, bordoMoneta, gemmaA, gemmaB, ombra };

/// One part of the chest as built, for tests and tools: its name ("piede", "corpo",
/// "fascia", "rivetto", "moneta", "gemma", "castone", …), its group, its material and its
/// place in the group's frame.
struct Parte {
    std::string nome;
    Gruppo gruppo;
    Tinta tinta;
    QVector3D posizione;
};

/// One merged mesh of a group in one material, as the view draws it.
class Pezzo : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the chest")
    Q_PROPERTY(Geometria* geometria MEMBER geometria CONSTANT)
    Q_PROPERTY(Materiale* materiale MEMBER materiale CONSTANT)
    Q_PROPERTY(bool trasparente MEMBER trasparente CONSTANT)
public:
    explicit Pezzo(QObject* p = nullptr) : QObject(p) {}
    Geometria* geometria = nullptr;
    Materiale* materiale = nullptr;
    bool trasparente = false;
};

/// The light of the chest's environment as the cheap materials of a software rasteriser
/// take it (in place of a light probe): a small copy of the picture to look reflections
/// up in, and the light it sheds on matte surfaces facing up and down.
class AmbienteScrigno : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the chest")
    Q_PROPERTY(TextureDisegnata* riflesso MEMBER riflesso CONSTANT)
    Q_PROPERTY(QVector3D cielo MEMBER cielo CONSTANT)
    Q_PROPERTY(QVector3D terra MEMBER terra CONSTANT)
public:
    AmbienteScrigno(const QImage& ambiente, QObject* proprietario);
    TextureDisegnata* riflesso = nullptr;
    QVector3D cielo, terra;
};

/// One coin of the fountain: its node (place, turn, opacity) and its own meshes.
class MonetaVolante : public Nodo3D {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the chest")
    Q_PROPERTY(Geometria* bordo MEMBER bordo CONSTANT)
    Q_PROPERTY(Geometria* facce MEMBER facce CONSTANT)
public:
    explicit MonetaVolante(QObject* p = nullptr) : Nodo3D(p) {}
    Geometria* bordo = nullptr;
    Geometria* facce = nullptr;
};

/// The flight of one fountain coin: delay after the lid starts to open (s), velocity,
/// flight time (s) and start point.
struct Volo {
    double ritardo = 0;
    double vx = 0, vy = 0, vz = 0;
    double durata = 0;
    QVector3D partenza;
};

/// Where everything of the chest stands at one moment of its life.
struct Posa {
    QVector3D posizioneRadice;
    double xRadice = 0, yRadice = -0.32, zRadice = 0;
    double angoloCoperchio = 0;  // radians about x, negative opens
    bool tesoroVisibile = false;
    double luceInterna = 0;
    struct Moneta { QVector3D posizione; double ax = 0, ay = 0, az = 0; double opacita = 0; bool toccata = false; };
    std::vector<Moneta> monete;
};

class Modello : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Scrigno3D)
    Q_PROPERTY(int tipo READ tipoQml WRITE setTipoQml NOTIFY tipoChanged)
    Q_PROPERTY(bool aperto READ aperto NOTIFY apertoChanged)
    Q_PROPERTY(QList<QObject*> pezziRadice READ pezziRadice NOTIFY tipoChanged)
    Q_PROPERTY(QList<QObject*> pezziCorpo READ pezziCorpo NOTIFY tipoChanged)
    Q_PROPERTY(QList<QObject*> pezziTesoro READ pezziTesoro NOTIFY tipoChanged)
    Q_PROPERTY(QList<QObject*> pezziCoperchio READ pezziCoperchio NOTIFY tipoChanged)
    Q_PROPERTY(QList<QObject*> monete READ monete CONSTANT)
    Q_PROPERTY(QVector3D posizioneRadice READ posizioneRadice NOTIFY posaChanged)
    Q_PROPERTY(QQuaternion rotazioneRadice READ rotazioneRadice NOTIFY posaChanged)
    Q_PROPERTY(QQuaternion rotazioneCoperchio READ rotazioneCoperchio NOTIFY posaChanged)
    Q_PROPERTY(bool tesoroVisibile READ tesoroVisibile NOTIFY posaChanged)
    Q_PROPERTY(double luceInterna READ luceInterna NOTIFY posaChanged)
    Q_PROPERTY(QVector3D posizioneCamera READ posizioneCamera WRITE setPosizioneCamera NOTIFY cameraChanged)
    Q_PROPERTY(QQuaternion rotazioneCamera READ rotazioneCamera NOTIFY cameraChanged)
    Q_PROPERTY(QUrl fileAmbiente READ fileAmbiente NOTIFY tipoChanged)
    Q_PROPERTY(TextureDisegnata* texAmbiente READ texAmbiente NOTIFY tipoChanged)
    Q_PROPERTY(AmbienteScrigno* ambienteLeggero READ ambienteLeggero NOTIFY tipoChanged)
    Q_PROPERTY(double intensitaAmbiente READ intensitaAmbiente NOTIFY tipoChanged)
    Q_PROPERTY(QColor coloreChiave READ coloreChiave NOTIFY tipoChanged)
    Q_PROPERTY(QColor coloreControluce READ coloreControluce NOTIFY tipoChanged)
    Q_PROPERTY(bool graficaSoftware READ graficaSoftware CONSTANT)
    Q_PROPERTY(bool fermo READ fermo CONSTANT)
    Q_PROPERTY(Materiale* facciaVolante READ facciaVolante CONSTANT)
    Q_PROPERTY(Materiale* bordoVolante READ bordoVolante CONSTANT)

public:
    /// A wooden chest until `tipo` is set (QML) or the chest of `tipo` (C++). `perIcona`
    /// changes nothing in the scene.
    explicit Modello(QObject* proprietario = nullptr);
    explicit Modello(TipoScrigno tipo, bool perIcona = false, QObject* proprietario = nullptr);

    TipoScrigno tipo() const { return m_tipo; }
    bool aperto() const { return m_aperto; }

    /// Starts the idle motion (a slow bob and sway, the lid hopping now and then); nothing
    /// once the opening has started.
    Q_INVOKABLE void attesa();
    /// Starts the opening: the chest shakes, and 0.46 s later the lid is flung open with
    /// its fountain of coins, the treasure lit from within, and `dopo` is called (and the
    /// signal dopo() emitted). A second call does nothing and never calls `dopo`.
    void apri(std::function<void()> dopo);
    Q_INVOKABLE void apri() { apri(nullptr); }
    /// Advances the chest's clock by `secondi` (the view calls it every frame).
    Q_INVOKABLE void avanza(double secondi);

    /// Adds the 18 coins of the reproducible fountain (seed 11), hidden, and returns their
    /// flights.
    std::vector<Volo> preparaMonete();
    /// Poses the whole chest and the prepared coins `t` seconds after the start of an
    /// opening.
    Q_INVOKABLE void impostaFotogramma(double t);

    /// The pose `t` seconds into an opening, for a chest that stood at rest in its built
    /// pose: pure, the same for every call.
    static Posa posaApertura(double t, const std::vector<Volo>& monete);
    /// The timing curve of the lid's fling: f(p) = 1 − (1 − p)³ + 0.12·sin(π·p)·(1 − p),
    /// which overshoots a little before settling at 1.
    static double curvaCoperchio(double p);
    /// The pose of the idle motion `t` seconds after it started.
    static Posa posaAttesa(double t);

    /// The parts as built, in order.
    const std::vector<Parte>& parti() const { return m_parti; }

    QList<QObject*> pezziRadice() const { return m_pezzi[0]; }
    QList<QObject*> pezziCorpo() const { return m_pezzi[1]; }
    QList<QObject*> pezziTesoro() const { return m_pezzi[2]; }
    QList<QObject*> pezziCoperchio() const { return m_pezzi[3]; }
    QList<QObject*> monete() const { return m_monete; }
    QVector3D posizioneRadice() const { return m_posa.posizioneRadice; }
    QQuaternion rotazioneRadice() const;
    QQuaternion rotazioneCoperchio() const;
    bool tesoroVisibile() const { return m_posa.tesoroVisibile; }
    double luceInterna() const { return m_posa.luceInterna; }
    const Posa& posa() const { return m_posa; }
    QVector3D posizioneCamera() const { return m_camera; }
    void setPosizioneCamera(QVector3D p);
    /// The camera turned to look at `bersaglio` from where it stands.
    void puntaCamera(QVector3D posizione, QVector3D bersaglio);
    QQuaternion rotazioneCamera() const { return m_giroCamera; }
    QUrl fileAmbiente() const { return m_fileAmbiente; }
    TextureDisegnata* texAmbiente() const { return m_texAmbiente; }
    AmbienteScrigno* ambienteLeggero() const { return m_ambienteLeggero; }
    double intensitaAmbiente() const { return m_tipo == TipoScrigno::argento ? 1.7 : 1.25; }
    QColor coloreChiave() const;
    QColor coloreControluce() const;
    static bool graficaSoftware();
    /// PV_FERMO (any value): the live view leaves the chest still until it is opened.
    static bool fermo() { return qEnvironmentVariableIsSet("PV_FERMO"); }
    /// The turn of a light or camera standing at `da` and facing `a`.
    Q_INVOKABLE static QQuaternion verso(QVector3D da, QVector3D a) {
        return QQuaternion::fromDirection(da - a, QVector3D(0, 1, 0));
    }
    /// The materials of the fountain's coins.
    Materiale* facciaVolante() const { return m_facciaVolante; }
    Materiale* bordoVolante() const { return m_bordoVolante; }

signals:
    void tipoChanged();
    void apertoChanged();
    void posaChanged();
    void cameraChanged();
    /// The lid has begun to swing up (0.46 s after apri).
    void dopo();

private:
    int tipoQml() const { return int(m_tipo); }
    void setTipoQml(int t);
    void costruisci();
    void spalanca();
    void applica(const Posa& p);

    TipoScrigno m_tipo = TipoScrigno::legno;
    bool m_aperto = false;
    std::vector<Parte> m_parti;
    QObject* m_costruzione = nullptr;  // owner of the current build's meshes and materials
    QList<QObject*> m_pezzi[4];
    QList<QObject*> m_monete;
    std::vector<Volo> m_voli;
    Posa m_posa;
    QVector3D m_camera{0.78f, 1.5f, 2.95f};
    QQuaternion m_giroCamera;
    QUrl m_fileAmbiente;
    TextureDisegnata* m_texAmbiente = nullptr;
    AmbienteScrigno* m_ambienteLeggero = nullptr;
    Materiale* m_facciaVolante = nullptr;
    Materiale* m_bordoVolante = nullptr;

    enum class Moto { fermo, attesa, apertura };
    Moto m_moto = Moto::fermo;
    double m_orologio = 0;       // seconds of the current motion
    Posa m_partenza;             // the pose the opening started from
    bool m_spalancato = false;
};

}  // namespace Scrigno3D
