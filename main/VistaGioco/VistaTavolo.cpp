/*
 * Turns window input into calls on the match controller and passes it one or more time steps per
 * displayed frame. The event handlers unpack position, time and Shift and hand them to plain
 * methods that need no event object. Points on the table are found through the scene's current
 * camera, so without a table scene aiming by pointer does nothing. A press in the aiming phase
 * opens a gesture, drags turn the aim step by step, and the release closes it.
 */
#include "VistaTavolo.h"

#include <QHoverEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <algorithm>

#include "AdattatoreScena.h"
#include "ScenaTavolo.h"

namespace {
// Qt stamps input events in milliseconds, so a stamp of 1500 becomes 1.5 s.
double secondi(const QInputEvent* e) { return static_cast<double>(e->timestamp()) / 1000.0; }
bool conShift(const QInputEvent* e) { return e->modifiers().testFlag(Qt::ShiftModifier); }
}  // namespace

VistaTavolo::VistaTavolo(QQuickItem* parent) : QQuickItem(parent) {
    // A Qt Quick item gets no presses, hover moves or Tab focus until it asks for them.
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptHoverEvents(true);
    setActiveFocusOnTab(true);
}

VistaTavolo::~VistaTavolo() {
    if (m_gioco) m_gioco->sganciaPilota(this);
}

// ---- controller, scene and frame driver ----------------------------------------

void VistaTavolo::setGioco(QObject* oggetto) {
    // Null or an object of another type gives null here, which detaches the view from its match.
    Gioco* g = qobject_cast<Gioco*>(oggetto);
    if (g == m_gioco) return;
    if (m_gioco) {
        // Must happen while m_gioco still names the old controller. Without the disconnect, its
        // later destruction would cancel a gesture begun on the new one.
        m_gioco->sganciaPilota(this);
        disconnect(m_gioco, &QObject::destroyed, this, nullptr);
    }
    m_gioco = g;
    // A controller that goes away takes its scene with it: the view lets go of both.
    if (g) connect(g, &QObject::destroyed, this, [this] {
        // Qt clears every QPointer before it emits destroyed, so listeners to giocoChanged already
        // read a null controller and scene.
        m_inizioCarica.reset();
        emit giocoChanged();
    });
    m_inizioCarica.reset();
    m_ultimoTempo.reset();
    if (m_pilota) aggancia();
    inquadra();
    emit giocoChanged();
}

ScenaTavolo* VistaTavolo::scena() const { return m_gioco ? AdattatoreScena::tavoloDi(*m_gioco) : nullptr; }

QObject* VistaTavolo::scenaOggetto() const { return scena(); }

void VistaTavolo::setPilota(bool v) {
    if (v == m_pilota) return;
    m_pilota = v;
    // A driver that starts again counts its first frame afresh, not the time it was off.
    m_ultimoTempo.reset();
    if (m_gioco) {
        if (v)
            aggancia();
        else
            m_gioco->sganciaPilota(this);
    }
    emit pilotaChanged();
}

void VistaTavolo::setAcceleratore(int v) {
    // Clamped before the comparison, so setting 0 while the value is 1 emits nothing.
    v = std::max(v, 1);
    if (v == m_acceleratore) return;
    m_acceleratore = v;
    emit acceleratoreChanged();
}

void VistaTavolo::aggancia() {
    // Another view may hold the frames; this one then waits (see passo).
    if (m_gioco) m_gioco->agganciaPilota(this);
}

void VistaTavolo::passo(double istante) {
    // The stamp is stored even when the frame is then dropped, so time spent waiting for another
    // view does not pile up into one long step. Stamps 10.00 and 10.02 give 0.02 s.
    const double dt = m_ultimoTempo ? istante - *m_ultimoTempo : 1.0 / 60;
    m_ultimoTempo = istante;
    if (!m_gioco || !m_pilota) return;
    // The frames free up when the view that held them is hidden or destroyed.
    if (m_gioco->pilota() != this && !m_gioco->agganciaPilota(this)) return;
    // Each turn passes the full dt, so an acceleratore of 4 advances four frames' time. The
    // pointer is tested again each turn because a step may end with the controller gone.
    for (int i = 0; i < m_acceleratore && m_gioco; ++i) m_gioco->fotogrammaDi(this, dt);
}

void VistaTavolo::geometryChange(const QRectF& nuova, const QRectF& vecchia) {
    QQuickItem::geometryChange(nuova, vecchia);
    if (nuova.size() != vecchia.size()) inquadra();
}

void VistaTavolo::inquadra() {
    // An item can have no height before it is laid out; the camera is then fitted by the later
    // size change.
    if (!(height() > 0) || !m_gioco) return;
    if (ScenaTavolo* s = scena()) s->posizionaCamera(width(), height());
}

// ---- view points and table points ---------------------------------------------

std::optional<Puntamento::Camera> VistaTavolo::camera() const {
    const ScenaTavolo* s = scena();
    if (!s) return std::nullopt;
    Puntamento::Camera c;
    // The clipping planes keep the defaults of Camera. They only choose which two points of the
    // ray are used, so they do not move the place where it meets the table.
    c.posizione = s->camera()->posizione();
    c.rotazione = s->camera()->rotazione();
    c.campoVisivo = s->campoVisivo();
    return c;
}

std::optional<V2> VistaTavolo::puntoTavolo(QPointF punto) const {
    const auto c = camera();
    if (!c) return std::nullopt;
    return Puntamento::puntoTavolo(punto, size(), *c);
}

// ---- input ----------------------------------------------------------------------

void VistaTavolo::mossoMouse(QPointF p) {
    if (m_gioco && m_gioco->fase() == Fase::pallaInMano)
        if (const auto q = puntoTavolo(p)) m_gioco->muoviBiancaInMano(*q);
    m_ultimoMouse = p;
}

void VistaTavolo::premuto(QPointF p, double tempo) {
    if (!m_gioco) return;
    switch (m_gioco->fase()) {
        case Fase::mira:
            m_inizioCarica = p;
            m_ultimoMouse = p;
            m_ultimoEvento = tempo;
            m_mosso = false;
            break;
        case Fase::pallaInMano:
            if (const auto q = puntoTavolo(p)) m_gioco->muoviBiancaInMano(*q);
            // A click places the ball where it stands, also off the table.
            m_gioco->posaBianca();
            break;
        default: break;
    }
}

void VistaTavolo::trascinato(QPointF p, double tempo, bool fine) {
    if (!m_gioco) return;
    if (m_gioco->fase() == Fase::pallaInMano) {
        if (const auto q = puntoTavolo(p)) {
            m_gioco->muoviBiancaInMano(*q);
            return;
        }
    }
    // The phase can change between press and drag, for instance when Space releases the stroke
    // with the button held.
    if (!m_inizioCarica || m_gioco->fase() != Fase::mira) return;
    // Once set, this stays set until the next press: a drag that returns to its start is still no
    // click.
    if (QLineF(*m_inizioCarica, p).length() > 3) m_mosso = true;
    const double d = QLineF(m_ultimoMouse, p).length();
    double dt = tempo - m_ultimoEvento;
    m_ultimoEvento = tempo;
    if (d > 0.2) {
        // The old view point is projected again with the present camera, so a camera shake between
        // two events does not count as pointer movement.
        const auto a = puntoTavolo(m_ultimoMouse);
        const auto b = puntoTavolo(p);
        if (a && b) {
            // Clamped before the division: two events with the same stamp count as 0.004 s, so a
            // 2-point move gives 500 points per second, not infinity.
            dt = Puntamento::tempoTrascinamento(dt);
            m_gioco->mira(*a, *b, d / dt, dt, fine);
        }
    }
    m_ultimoMouse = p;
}

void VistaTavolo::rilasciato(QPointF p) {
    if (!m_gioco) return;
    // A press that never left a 3-point circle is a click: aim straight at it.
    if (m_inizioCarica && !m_mosso && m_gioco->fase() == Fase::mira)
        if (const auto q = puntoTavolo(p)) m_gioco->miraVerso(*q);
    // Runs in whatever phase the match is, so no gesture outlives its button press.
    m_inizioCarica.reset();
}

void VistaTavolo::rotella(QPointF angolo, QPointF pixel, bool fine) {
    if (!m_gioco) return;
    m_gioco->ruota(Puntamento::giroRotella(angolo, pixel, fine));
}

bool VistaTavolo::tasto(int chiave, bool fine) {
    if (!m_gioco) return true;  // no match: the keys stop here
    switch (chiave) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space: m_gioco->rilascia(); return true;
        // Positive degrees turn counter-clockwise, hence the minus sign for the right arrow.
        case Qt::Key_Left: m_gioco->ruota(Puntamento::giroFreccia(fine)); return true;
        case Qt::Key_Right: m_gioco->ruota(-Puntamento::giroFreccia(fine)); return true;
        case Qt::Key_Down: m_gioco->caricando(m_gioco->potenza() - 0.05); return true;
        case Qt::Key_Up: m_gioco->caricando(m_gioco->potenza() + 0.05); return true;
        default: return false;
    }
}

void VistaTavolo::hoverMoveEvent(QHoverEvent* e) {
    mossoMouse(e->position());
    e->accept();
}

void VistaTavolo::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) {
        e->ignore();
        return;
    }
    // Keys reach only the item with active focus, so a click also brings the keyboard to the
    // table.
    forceActiveFocus(Qt::MouseFocusReason);
    premuto(e->position(), secondi(e));
    e->accept();
}

void VistaTavolo::mouseMoveEvent(QMouseEvent* e) {
    trascinato(e->position(), secondi(e), conShift(e));
    e->accept();
}

void VistaTavolo::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) {
        e->ignore();
        return;
    }
    rilasciato(e->position());
    e->accept();
}

void VistaTavolo::wheelEvent(QWheelEvent* e) {
    rotella(e->angleDelta(), e->pixelDelta(), conShift(e));
    e->accept();
}

void VistaTavolo::keyPressEvent(QKeyEvent* e) {
    if (tasto(e->key(), conShift(e)))
        e->accept();
    else
        e->ignore();
}
