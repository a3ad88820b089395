#pragma once
// The 3D scene of the pool table: table model, balls, aim guide, cue, lights, camera,
// effects and celebrations. The object holds the scene as data (nodes, meshes,
// materials, drawn textures, sprite tables); the QML component VistaTavolo (module
// Brontavia.Scena) draws it with Qt Quick 3D and advances its action clock each frame.
//
// Coordinates: metres, y up; the table point (x, y) at height h is the scene point
// (x, h, −y); the cloth's surface is the plane y = 0.
#include <QColor>
#include <QHash>
#include <QImage>
#include <QList>
#include <QObject>
#include <QUrl>
#include <QPointer>
#include <QQuaternion>
#include <QVector3D>
#include <QtQml/qqmlregistration.h>
#include <array>
#include <cstdint>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "Azioni.h"
#include "Geometria.h"
#include "Materiale.h"
#include "Mira.h"
#include "Mondo.h"
#include "Nodo3D.h"
#include "Sprite.h"
#include "Tema.h"

/// One solid of the table model: its mesh (already in place) and its material.
class PezzoTavolo : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the table scene")
    Q_PROPERTY(Geometria* geometria MEMBER geometria CONSTANT)
    Q_PROPERTY(Materiale* materiale MEMBER materiale CONSTANT)
    Q_PROPERTY(bool proiettaOmbra MEMBER proiettaOmbra CONSTANT)
    Q_PROPERTY(QVector3D posizione MEMBER posizione CONSTANT)
    Q_PROPERTY(QQuaternion rotazione MEMBER rotazione CONSTANT)
    Q_PROPERTY(QVector3D scala MEMBER scala CONSTANT)
public:
    explicit PezzoTavolo(QObject* p = nullptr) : QObject(p) {}
    Geometria* geometria = nullptr;
    Materiale* materiale = nullptr;
    bool proiettaOmbra = true;
    QVector3D posizione;
    QQuaternion rotazione;
    QVector3D scala{1, 1, 1};
};

namespace Stecche {
/// One length of the 3D cue's shaft, from `da` to `a` metres off the tip, widening to
/// `raggio` at its far end.
struct Tratto {
    double da, a, raggio;
};
/// The 3D cue's lengths from the tip (radius `raggioPunta`) to the butt.
inline constexpr double raggioPunta = 0.0058;
inline constexpr std::array<Tratto, 6> profilo{{
    {0, 0.01, 0.0062},
    {0.01, 0.032, 0.0064},
    {0.032, 0.8, 0.0068},
    {0.8, 0.825, 0.01},
    {0.825, 1.4, 0.0112},
    {1.4, 1.45, 0.0146},
}};
/// How much wider than its model the table scene draws the cue across its shaft.
inline constexpr double largaInScena = 1.7;

/// The 3D cue of a colour list: its six segments (mesh and material each), tip at the
/// origin, butt at x = 1.45 m, owned by `proprietario`. A list shorter than three
/// colours takes the first catalogue cue's. Its pictures are drawn at `scala` times their
/// full size.
QList<QObject*> nodo(const std::vector<uint32_t>& colori, QObject* proprietario, double scala = 1);
/// Starts drawing the pictures of that cue's 3D model on worker threads, so that a later
/// `nodo` of the same colours finds them ready.
void preparaNodo(const std::vector<uint32_t>& colori, double scala = 1);
}  // namespace Stecche

/// Where the match camera stands for a view size, and what it looks at.
struct Inquadratura {
    QVector3D posizione;
    QVector3D bersaglio;
    QQuaternion rotazione;
};

class ScenaTavolo : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the match controller")
    Q_PROPERTY(QList<QObject*> pezzi READ pezzi NOTIFY pezziChanged)
    Q_PROPERTY(QList<QObject*> palle READ palle NOTIFY palleChanged)
    Q_PROPERTY(IstanzeOmbre* istanzeOmbre READ istanzeOmbre CONSTANT)
    Q_PROPERTY(QList<QObject*> pezziStecca READ pezziStecca NOTIFY steccaChanged)
    Q_PROPERTY(Nodo3D* camera READ camera CONSTANT)
    Q_PROPERTY(Nodo3D* guida READ guida CONSTANT)
    Q_PROPERTY(Nodo3D* lineaBianca READ lineaBianca CONSTANT)
    Q_PROPERTY(Nodo3D* fantasma READ fantasma CONSTANT)
    Q_PROPERTY(Nodo3D* lineaPalla READ lineaPalla CONSTANT)
    Q_PROPERTY(Nodo3D* lineaDeviazione READ lineaDeviazione CONSTANT)
    Q_PROPERTY(Nodo3D* anelloBuca READ anelloBuca CONSTANT)
    Q_PROPERTY(Nodo3D* manoBianca READ manoBianca CONSTANT)
    Q_PROPERTY(Nodo3D* stecca READ stecca CONSTANT)
    Q_PROPERTY(Nodo3D* spot READ spot CONSTANT)
    Q_PROPERTY(QColor coloreSpot READ coloreSpot CONSTANT)
    Q_PROPERTY(double luceSpot READ luceSpot CONSTANT)
    Q_PROPERTY(double conoSpot READ conoSpot CONSTANT)
    Q_PROPERTY(double conoInternoSpot READ conoInternoSpot CONSTANT)
    Q_PROPERTY(QColor luceAmbiente READ luceAmbiente CONSTANT)
    Q_PROPERTY(double intensitaAmbiente READ intensitaAmbiente CONSTANT)
    Q_PROPERTY(QVector3D luceDiffusaAmbiente READ luceDiffusaAmbiente CONSTANT)
    Q_PROPERTY(double vignettatura READ vignettatura CONSTANT)
    Q_PROPERTY(double esposizione READ esposizione CONSTANT)
    Q_PROPERTY(double campoVisivo READ campoVisivo CONSTANT)
    Q_PROPERTY(bool graficaSoftware READ graficaSoftware CONSTANT)
    Q_PROPERTY(Geometria* geoSfera READ geoSfera CONSTANT)
    Q_PROPERTY(Geometria* geoOmbra READ geoOmbra CONSTANT)
    Q_PROPERTY(Geometria* geoLinea READ geoLinea CONSTANT)
    Q_PROPERTY(Geometria* geoFantasma READ geoFantasma CONSTANT)
    Q_PROPERTY(Geometria* geoAnelloBuca READ geoAnelloBuca CONSTANT)
    Q_PROPERTY(Geometria* geoMano READ geoMano CONSTANT)
    Q_PROPERTY(Geometria* geoSprite READ geoSprite CONSTANT)
    Q_PROPERTY(TextureDisegnata* texOmbra READ texOmbra CONSTANT)
    Q_PROPERTY(TextureDisegnata* texAmbiente READ texAmbiente CONSTANT)
    Q_PROPERTY(QUrl fileAmbiente READ fileAmbiente CONSTANT)
    Q_PROPERTY(AmbienteLeggero* ambienteLeggero READ ambienteLeggero CONSTANT)
    Q_PROPERTY(TextureDisegnata* texLuce READ texLuce CONSTANT)
    Q_PROPERTY(TextureDisegnata* texStellina READ texStellina CONSTANT)
    Q_PROPERTY(TextureDisegnata* texOnda READ texOnda CONSTANT)
    Q_PROPERTY(TextureDisegnata* texSbuffo READ texSbuffo CONSTANT)
    Q_PROPERTY(IstanzeSprite* spriteLuce READ spriteLuce CONSTANT)
    Q_PROPERTY(IstanzeSprite* spriteStellina READ spriteStellina CONSTANT)
    Q_PROPERTY(IstanzeSprite* spriteOnda READ spriteOnda CONSTANT)
    Q_PROPERTY(IstanzeSprite* spriteSbuffo READ spriteSbuffo CONSTANT)

public:
    explicit ScenaTavolo(QObject* proprietario = nullptr);
    ~ScenaTavolo() override;

    // ---- shared instance and tuning -------------------------------------------------
    /// The match controller's scene, held weakly; only the controller sets it.
    static QPointer<ScenaTavolo> principale;
    static constexpr double fovGioco = 18;
    struct Margini { double alto, basso, sinistra, destra; };
    static constexpr Margini margini{86, 8, 76, 124};
    /// A tuning variable read by the one strict number reader, else `predefinito`; a number
    /// outside the variable's range is `predefinito` too, said once on standard error.
    static double taratura(const char* nome, double predefinito);
    /// The bundle picture "Materiali/<nome>.jpg", or a null image.
    static QImage foto(const QString& nome);
    /// `foto` through a cache that keeps only pictures found.
    static QImage fotoCache(const QString& nome);
    static bool inCache(const QString& nome);
    /// The colour with its saturation raised (×1.22 about the mean) and scaled by k.
    static Terna vivace(Terna c, double k);
    /// The colour of a theme's cloth picture.
    static Terna colorePanno(const Tema& tema);
    /// The pixels of the cloth picture of that colour at `scala` times its full size,
    /// drawn on a worker thread once for the last few colours asked for.
    static std::shared_future<PixelTexture> pixelPanno(Terna colore, double scala);
    /// The carpet colour that goes with a cloth colour.
    static Terna coloreTappeto(Terna panno);
    /// The multiply tint of the wood pictures for a wood colour.
    static Terna tintaLegno(Terna legno);
    /// The shadow blot under each ball (128 × 128), drawn once.
    static const QImage& macchiaOmbra();
    /// The picture of ball `numero` in the texture's own form, made once for the whole
    /// program at the size a screen shows it: 512 × 256 on a software rasteriser, where
    /// a ball is a few dozen pixels across, 2048 × 1024 on a graphics card.
    static const PixelTexture& immaginePalla(int numero);
    /// RGB of black-body light at a colour temperature (kelvin), for the spot light.
    static QColor coloreKelvin(double kelvin);
    /// Whether OpenGL is a software rasteriser here (Mesa llvmpipe or softpipe), asked
    /// once; the view then spares the costly antialiasing.
    static bool graficaSoftware();
    /// The size of the match cue's and cloth's pictures: on a software rasteriser, which
    /// shows the cue a few pixels wide and a cloth tile some two hundred across, half
    /// their full size.
    static double scalaDisegni() { return graficaSoftware() ? 0.5 : 1; }

    // ---- theme and camera ---------------------------------------------------------
    const Tema& tema() const { return m_tema; }
    /// Rebuilds the table model for a theme of another name; same name, nothing happens.
    void cambiaTema(const Tema& t);
    /// The camera pose that fits the table in the part of a w × h view that the match
    /// interface leaves free; nothing for a size not above 0.
    static std::optional<Inquadratura> inquadratura(double larghezza, double altezza);
    Q_INVOKABLE void posizionaCamera(double larghezza, double altezza);

    // ---- balls --------------------------------------------------------------------
    static V2 centroBuca(const Buca& b);
    void preparaPalle(const Mondo& mondo);
    void aggiorna(const Mondo& mondo, double dt);
    /// Turns a ball so its number axis points along `verso`; a zero or vertical
    /// direction leaves it as it is.
    void giraNumero(int numero, QVector3D verso);

    // ---- guide and cue ------------------------------------------------------------
    void mostraGuida(const Previsione& p, V2 bianca, double lunghezza, std::optional<int> chiamata);
    void nascondiGuida();
    void mostraStecca(V2 bianca, double direzione, double arretra, double alzata = 0.1);
    void nascondiStecca();
    /// Where the cue lies: its tip (a table point, and its height over the cloth) and the
    /// lift of its butt, in radians.
    struct PosaStecca {
        V2 punta;
        double altezza;
        double alzata;
    };
    /// The cue behind the cue ball at `bianca`, aimed along `direzione`: its tip on the
    /// aiming line R + 6 mm + `arretra` behind the cue ball's centre, 4 mm above it, the
    /// butt raised by `alzata`. When a ball of `altre` (centres on the table) would be in
    /// the way of the cue so placed, the cue turns up about the cue ball's centre, as a
    /// player raises the butt over a ball touching the cue ball, by the least angle that
    /// clears every one of them (the turn stops at `alzataMassima`).
    static PosaStecca posaStecca(V2 bianca, double direzione, double arretra, double alzata, const std::vector<V2>& altre);
    static constexpr double alzataMassima = 1.3;
    /// Replaces the cue model when the list holds exactly three colours.
    void coloraStecca(const std::vector<uint32_t>& colori);

    // ---- effects and celebrations -------------------------------------------------
    Ancora* radiceEffetto(V2 p, double y, double dura);
    void bagliore(Ancora* a, double lato, QVector3D colore, double durata);
    void scossa(double forza);
    void effettoColpo(V2 bianca, double direzione, double forza);
    void scintillaUrto(V2 p, double forza);
    void effettoSpaccata(V2 p, double forza);
    /// Removes every effect anchor and cancels the victory bursts still waiting.
    void togliEffetti();
    void festaBuca(QVector3D punto, int numero);
    void festaVittoria();
    void provaFesta();
    std::function<void(int)> allaBuca;
    uint64_t semeEffetti = 1;

    // ---- the action clock -----------------------------------------------------------
    /// Advances the scene's actions by `secondi` and refreshes the sprite tables; the
    /// view calls it once a frame.
    Q_INVOKABLE void avanza(double secondi);
    /// Runs an action on a node of this scene (the controller's cue fade, for one).
    void esegui(Nodo3D* nodo, const Azione& azione, const std::string& chiave = {});
    Regista& regista() { return m_regista; }
    /// Offset that the camera shake adds in the camera's own frame.
    QVector3D pivotCamera() const { return m_pivot; }

    // ---- what the view reads -------------------------------------------------------
    QList<QObject*> pezzi() const { return m_pezzi; }
    QList<QObject*> palle() const;
    /// The shadow blots of the balls on the table, one instance each, drawn with the
    /// one blot texture texOmbra.
    IstanzeOmbre* istanzeOmbre() const { return m_istanzeOmbre; }
    QList<QObject*> pezziStecca() const { return m_pezziStecca; }
    Nodo3D* camera() const { return m_camera; }
    Nodo3D* guida() const { return m_guida; }
    Nodo3D* lineaBianca() const { return m_lineaBianca; }
    Nodo3D* fantasma() const { return m_fantasma; }
    Nodo3D* lineaPalla() const { return m_lineaPalla; }
    Nodo3D* lineaDeviazione() const { return m_lineaDeviazione; }
    Nodo3D* anelloBuca() const { return m_anelloBuca; }
    Nodo3D* manoBianca() const { return m_manoBianca; }
    Nodo3D* stecca() const { return m_stecca; }
    Nodo3D* spot() const { return m_spot; }
    QColor coloreSpot() const { return m_coloreSpot; }
    double luceSpot() const { return m_luceSpot; }
    double conoSpot() const { return m_cono2; }
    double conoInternoSpot() const { return m_cono; }
    QColor luceAmbiente() const { return m_luceAmbiente; }
    double intensitaAmbiente() const { return m_intensitaAmbiente; }
    /// The environment's light on an upward matte surface (linear RGB, the probe's
    /// exposure applied): what the cheap matte material of a software rasteriser adds
    /// in place of the light probe.
    QVector3D luceDiffusaAmbiente() const { return m_luceDiffusaAmbiente; }
    double vignettatura() const { return m_vignettatura; }
    double esposizione() const { return m_esposizione; }
    double campoVisivo() const { return fovGioco; }
    Geometria* geoSfera() const { return m_geoSfera; }
    Geometria* geoOmbra() const { return m_geoOmbra; }
    Geometria* geoLinea() const { return m_geoLinea; }
    Geometria* geoFantasma() const { return m_geoFantasma; }
    Geometria* geoAnelloBuca() const { return m_geoAnelloBuca; }
    Geometria* geoMano() const { return m_geoMano; }
    Geometria* geoSprite() const { return m_geoSprite; }
    TextureDisegnata* texOmbra() const { return m_texOmbra; }
    TextureDisegnata* texAmbiente() const { return m_texAmbiente; }
    /// The bundle's HDR environment picture, handed to the renderer by its address
    /// (the picture readers know no HDR); empty when the bundle has none, and then
    /// texAmbiente, the drawn environment, lights the scene.
    QUrl fileAmbiente() const { return m_fileAmbiente; }
    /// The environment of the cheap materials (balls and table on a software rasteriser).
    AmbienteLeggero* ambienteLeggero() const { return m_ambienteLeggero; }
    TextureDisegnata* texLuce() const { return m_texLuce; }
    TextureDisegnata* texStellina() const { return m_texStellina; }
    TextureDisegnata* texOnda() const { return m_texOnda; }
    TextureDisegnata* texSbuffo() const { return m_texSbuffo; }
    IstanzeSprite* spriteLuce() const { return m_sprite[0]; }
    IstanzeSprite* spriteStellina() const { return m_sprite[1]; }
    IstanzeSprite* spriteOnda() const { return m_sprite[2]; }
    IstanzeSprite* spriteSbuffo() const { return m_sprite[3]; }

    // ---- introspection for tests and tools -------------------------------------------
    /// The solids of the model in the order they were built ("letto", "corda", …).
    const std::vector<std::string>& inventario() const { return m_inventario; }
    NodoPalla* nodoPalla(int numero) const;
    Nodo3D* ombra(int numero) const;
    std::optional<QQuaternion> orientamento(int numero) const;
    bool mostrataInBuca(int numero) const { return m_inBucaMostrate.count(numero) > 0; }
    const std::vector<std::unique_ptr<Ancora>>& ancore() const { return m_ancore; }
    int spriteVivi() const;
    /// Sprites made since the scene was built.
    long spriteCreati() const { return m_spriteCreati; }
    /// Victory steps still waiting on the clock.
    int passiVittoriaInAttesa() const;
    /// The picture that the cue's butt and shaft wear now (for tests).
    const std::vector<uint32_t>& coloriStecca() const { return m_coloriStecca; }

    /// The small pictures of the sprites, drawn once.
    static const QImage& figura(FiguraSprite f);

signals:
    void pezziChanged();
    void palleChanged();
    void steccaChanged();

private:
    void preparaLuci();
    void costruisciTavolo(const Tema& t);
    void applicaInquadratura();
    TextureDisegnata* textureDa(const QImage& img);
    Sprite* sprite(Ancora* a, FiguraSprite f, double lato, QVector3D tinta);
    void onda(Ancora* a, double lato, QVector3D tinta, double ritardo, double scalaFinale, double tempo);
    struct Raffica { int n; std::vector<QVector3D> tinte; double s0, sr, d0, dr, tb; };
    void raffica(Ancora* a, SistemaCasuale& c, const Raffica& r);
    void scoppio(V2 p, QVector3D colore, bool grande);
    void fontane(QVector3D oro);
    void ripulisci();
    void collocaStriscia(Nodo3D* n, V2 a, V2 b);

    Tema m_tema;
    Regista m_regista;
    Nodo3D m_radice;  // stands for the table root node: the victory's timed steps run on it
    QList<QObject*> m_pezzi;
    std::vector<std::string> m_inventario;
    std::map<int, NodoPalla*> m_nodiPalle;
    std::map<int, QQuaternion> m_orientamenti;
    std::set<int> m_inBucaMostrate;
    std::map<int, Nodo3D*> m_ombre;
    IstanzeOmbre* m_istanzeOmbre;
    AmbienteLeggero* m_ambienteLeggero;
    Maglia m_sfera, m_pianoOmbra;
    float m_R;
    Nodo3D* m_camera;
    Inquadratura m_inquadratura;
    QVector3D m_pivot;
    Nodo3D* m_guida;
    Nodo3D* m_lineaBianca;
    Nodo3D* m_fantasma;
    Nodo3D* m_lineaPalla;
    Nodo3D* m_lineaDeviazione;
    Nodo3D* m_anelloBuca;
    Nodo3D* m_manoBianca;
    Nodo3D* m_stecca;
    Nodo3D* m_spot;
    QList<QObject*> m_pezziStecca;
    std::vector<uint32_t> m_coloriStecca;
    QColor m_coloreSpot;
    double m_luceSpot = 1, m_cono = 44, m_cono2 = 96;
    QColor m_luceAmbiente;
    double m_intensitaAmbiente = 1, m_vignettatura = 0.1, m_esposizione = 0;
    QVector3D m_luceDiffusaAmbiente;
    QUrl m_fileAmbiente;
    Geometria *m_geoSfera, *m_geoOmbra, *m_geoLinea, *m_geoFantasma, *m_geoAnelloBuca, *m_geoMano, *m_geoSprite;
    TextureDisegnata *m_texOmbra, *m_texAmbiente, *m_texLuce, *m_texStellina, *m_texOnda, *m_texSbuffo;
    std::array<IstanzeSprite*, 4> m_sprite;
    std::vector<std::unique_ptr<Ancora>> m_ancore;
    long m_spriteCreati = 0;
    QObject* m_modello = nullptr;  // owner of the current table model's objects
    QObject* m_modelloStecca = nullptr;
};
