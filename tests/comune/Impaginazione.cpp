/*
 * Walks the item tree under a root and collects layout faults, one text line each, measured in
 * scene coordinates. `giu` goes down carrying the visible region and the framing items by value,
 * so a branch cannot disturb its siblings; `esamina` judges the items it reaches and stores what
 * is visible of the texts. `sovrapposizioni` compares those stored texts in pairs, so it has to
 * run after the walk. `ridimensionaFinestra` stands apart: it runs the event loop until a window
 * has taken a size and drawn again.
 */
#include "Impaginazione.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QJSValue>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QSet>
#include <QVariant>
#include <algorithm>

namespace {

// An item's QML type as a player's developer names it: "FondoScheda", not
// "FondoScheda_QMLTYPE_12".
QString tipo(const QObject* o) {
    QString n = QString::fromLatin1(o->metaObject()->className());
    for (const char* coda : {"_QMLTYPE_", "_QML_"}) {
        const int k = n.indexOf(QLatin1String(coda));
        if (k > 0) n.truncate(k);
    }
    // Comes after the cut, so QQuickText_QML_3 and a plain QQuickText both end as Text.
    if (n.startsWith(QLatin1String("QQuick"))) n.remove(0, 6);
    return n;
}

bool eTesto(const QQuickItem* i) { return i->inherits("QQuickText"); }

// mapRectToScene returns the bounds of the transformed rectangle: scale is included, and a rotated
// item gives the upright box around it.
QRectF inScena(QQuickItem* i, const QRectF& r) { return i->mapRectToScene(r); }
QRectF scatola(QQuickItem* i) { return inScena(i, QRectF(0, 0, i->width(), i->height())); }
// Where a text's lines are drawn: its layout, placed by its alignment, which may lie
// outside its own box.
QRectF inchiostro(QQuickItem* t) { return inScena(t, t->boundingRect()); }

QString rettangolo(const QRectF& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(qRound(r.x())).arg(qRound(r.y())).arg(qRound(r.width())).arg(qRound(r.height()));
}

// `tol` widens `fuori` on its four sides, limit included: with 2, a right edge at 102 is still
// inside one at 100, while 102.5 is not.
bool dentro(const QRectF& fuori, const QRectF& r, double tol) {
    return r.left() >= fuori.left() - tol && r.top() >= fuori.top() - tol && r.right() <= fuori.right() + tol &&
           r.bottom() <= fuori.bottom() + tol;
}

bool scorre(const QQuickItem* i) { return i->inherits("QQuickFlickable"); }

// Whether `p` is framed: it clips (and does not scroll), or one of its own children is a
// background that covers it.
bool incorniciato(QQuickItem* p, double tol) {
    // Tested before `clip`, because a list that scrolls often clips too and its cut rows must not
    // count as leaving a frame.
    if (scorre(p)) return false;
    if (p->clip()) return true;
    const QRectF r = scatola(p);
    if (r.width() < 1 || r.height() < 1) return false;
    for (QQuickItem* c : p->childItems()) {
        if (!c->isVisible() || c->opacity() <= 0) continue;
        bool sfondo = false;
        if (c->inherits("QQuickRectangle")) {
            const QObject* bordo = c->property("border").value<QObject*>();
            const bool conBordo = bordo && bordo->property("width").toReal() > 0 &&
                                  bordo->property("color").value<QColor>().alpha() > 0;
            const QJSValue gradiente = c->property("gradient").value<QJSValue>();
            const bool conGradiente = !gradiente.isUndefined() && !gradiente.isNull();
            sfondo = conBordo || conGradiente || c->property("color").value<QColor>().alpha() > 0;
        } else if (c->inherits("QQuickPaintedItem") || c->inherits("QQuickImage") || c->inherits("QQuickShape")) {
            sfondo = true;
        } else {
            // Kit backgrounds are known by the start of their type name alone, whatever they draw,
            // so renaming such a type changes which items count as frames.
            const QString t = tipo(c);
            sfondo = t.startsWith(QLatin1String("Fondo")) || t.startsWith(QLatin1String("Tela"));
        }
        // The background must reach the edges of `p`: with a tolerance of 2, a 196x96 one centred
        // in a 200x100 item covers it, and one 190 wide does not.
        if (sfondo && dentro(scatola(c), r, tol)) return true;
    }
    return false;
}

// What takes a click on `c`, grown to the items around it of its very size; null when
// `c` takes none.
QQuickItem* pulsanteDi(QQuickItem* c, double tol) {
    QQuickItem* b = nullptr;
    if (c->inherits("QQuickMouseArea")) {
        if (!c->isEnabled() || c->property("acceptedButtons").toInt() == 0) return nullptr;
        b = c;
        // A mouse area larger than its parent enlarges the parent's hit area.
        if (c->parentItem() && dentro(scatola(c), scatola(c->parentItem()), 0)) b = c->parentItem();
    } else if (c->inherits("QQuickAbstractButton")) {
        b = c;
    } else {
        // A tap handler is no QQuickItem, so it is looked for among the QObject children rather
        // than in childItems().
        for (QObject* o : c->children())
            if (o->inherits("QQuickTapHandler") && o->property("enabled").toBool()) b = c;
    }
    if (!b) return nullptr;
    // `r` stays the first box during the climb, so small differences cannot add up from parent to
    // parent. The result is the outermost item of that size, which lets several areas of one
    // button lead to the same pointer.
    const QRectF r = scatola(b);
    while (b->parentItem()) {
        const QRectF s = scatola(b->parentItem());
        if (std::abs(s.left() - r.left()) > tol || std::abs(s.top() - r.top()) > tol ||
            std::abs(s.right() - r.right()) > tol || std::abs(s.bottom() - r.bottom()) > tol)
            break;
        b = b->parentItem();
    }
    return b;
}

// The state of one walk. The options are held by reference and must outlive it, and it is filled
// by position, so the order of the fields matters.
struct Visita {
    QQuickItem* radice;
    const OpzioniImpaginazione& o;
    QRectF finestra;
    QStringList difetti;
    QList<QPair<QQuickItem*, QRectF>> testiVisti;  // with the part of them left visible
    QSet<QQuickItem*> visti;                        // buttons already checked

    // Effective scale of `i` in the window (zero when it has shrunk away).
    static bool rimpicciolito(QQuickItem* i) {
        // Maps a 100x100 probe instead of the item's own box, so an item of zero size is not taken
        // for a shrunken one. A scale of 0.004 gives 0.4 pixels and counts as gone; 0.01 gives 1
        // and does not.
        const QRectF r = i->mapRectToScene(QRectF(0, 0, 100, 100));
        return r.width() < 0.5 || r.height() < 0.5;
    }

    // `vista`: the part of the window left visible by the clipping items above; `cornici`:
    // the framing items above, innermost last; `inScorrimento`: under a list that scrolls.
    void giu(QQuickItem* i, QRectF vista, QList<QQuickItem*> cornici, bool inScorrimento) {
        // Returning here leaves out the whole subtree, since children are hidden, faded and scaled
        // along with their parent.
        if (!i->isVisible() || i->opacity() <= 0 || rimpicciolito(i)) return;
        if (!i->objectName().isEmpty() && o.ignora.contains(i->objectName())) return;
        const QRectF r = scatola(i);

        // The item is judged before its own clip narrows `vista` and before it joins `cornici`, so
        // it is measured against what lies above it. The root is not judged and does not become a
        // frame, but its clip still counts.
        if (i != radice) esamina(i, vista, cornici, inScorrimento);

        if (i->clip()) vista = vista.intersected(r);
        if (vista.isEmpty()) return;
        if (scorre(i)) {
            inScorrimento = true;
            cornici.clear();  // rows are measured against what scrolls them, not above it
        } else if (i != radice && incorniciato(i, o.tolleranza)) {
            cornici << i;
        }
        for (QQuickItem* c : i->childItems()) giu(c, vista, cornici, inScorrimento);
    }

    void esamina(QQuickItem* i, const QRectF& vista, const QList<QQuickItem*>& cornici, bool inScorrimento) {
        const double tol = o.tolleranza;
        const bool testo = eTesto(i) && !i->property("text").toString().trimmed().isEmpty();
        const QRectF r = testo ? inchiostro(i) : scatola(i);
        // Wholly scrolled or clipped away, or off the window: not on screen.
        if (!r.intersects(vista) || !r.intersects(finestra)) return;

        if (testo) {
            if (i->property("truncated").toBool()) difetti << QStringLiteral("testo troncato: %1").arg(descriviElemento(i));
            const QRectF proprio = i->boundingRect();
            const bool aCapo = i->property("lineCount").toInt() > 1;
            if (proprio.left() < -tol || proprio.right() > i->width() + tol)
                difetti << QStringLiteral("testo più largo della sua scatola (%1 su %2): %3")
                               .arg(qRound(proprio.width()))
                               .arg(qRound(i->width()))
                               .arg(descriviElemento(i));
            else if (aCapo && (proprio.top() < -tol || proprio.bottom() > i->height() + tol))
                difetti << QStringLiteral("testo a capo oltre la sua scatola (%1 righe, alte %2 su %3): %4")
                               .arg(i->property("lineCount").toInt())
                               .arg(qRound(proprio.height()))
                               .arg(qRound(i->height()))
                               .arg(descriviElemento(i));
            // Keeps the part left visible, so text scrolled out of view cannot overlap anything.
            testiVisti << qMakePair(i, r.intersected(vista));
        }

        const bool contenuto = !i->objectName().isEmpty() && o.contenuti.contains(i->objectName());
        if (testo || contenuto) fuoriCornice(i, r, cornici);

        QQuickItem* b = pulsanteDi(i, tol);
        // `b` may lie above `i`, even at the root or beyond it, where it is left out. `visti`
        // keeps a button reached through several of its items from being checked again.
        if (!b || b == radice || !radice->isAncestorOf(b) || visti.contains(b)) return;
        visti << b;
        fuoriCornice(b, scatola(b), cornici);
        QQuickItem* p = b->parentItem();
        // `pulsanteDi` has already climbed past parents of the same size, so `p` differs from the
        // button by more than the tolerance. Under a scrolling item a button may be cut, so it is
        // exempt.
        if (!inScorrimento && p && p != radice->window()->contentItem() && !dentro(scatola(p), scatola(b), tol))
            difetti << QStringLiteral("pulsante in parte fuori del suo genitore: %1 fuori di %2")
                           .arg(descriviElemento(b), descriviElemento(p));
    }

    // `chi` (drawn over `r`) against the innermost frame above it that it leaves.
    void fuoriCornice(QQuickItem* chi, const QRectF& r, const QList<QQuickItem*>& cornici) {
        for (auto c = cornici.crbegin(); c != cornici.crend(); ++c) {
            // `cornici` was gathered on the way to the examined item, while `chi` may be a button
            // further up: the list can then hold the button itself or frames inside it, which
            // cannot contain it.
            if (*c == chi || !(*c)->isAncestorOf(chi)) continue;
            if (!dentro(scatola(*c), r, o.tolleranza)) {
                difetti << QStringLiteral("%1 esce da %2: %3 fuori di %4")
                               .arg(descriviElemento(chi), descriviElemento(*c), rettangolo(r), rettangolo(scatola(*c)));
                return;
            }
        }
    }

    void sovrapposizioni() {
        const double tol = o.tolleranza;
        for (int a = 0; a < testiVisti.size(); ++a) {
            for (int b = a + 1; b < testiVisti.size(); ++b) {
                QQuickItem* ta = testiVisti[a].first;
                QQuickItem* tb = testiVisti[b].first;
                if (ta->property("text").toString() == tb->property("text").toString()) continue;
                const QRectF ra = testiVisti[a].second, rb = testiVisti[b].second;
                const QRectF x = ra.intersected(rb);
                // A slight touch between lines is accepted: for texts 20 and 40 high with a
                // tolerance of 2, the shared height must exceed max(2, 5) = 5 pixels and the
                // shared width 2.
                if (x.width() <= tol || x.height() <= std::max(tol, 0.25 * std::min(ra.height(), rb.height()))) continue;
                difetti << QStringLiteral("testi sovrapposti: %1 e %2").arg(descriviElemento(ta), descriviElemento(tb));
            }
        }
    }
};

}  // namespace

QString descriviElemento(QQuickItem* i) {
    if (!i) return QStringLiteral("(nessuno)");
    QString d = tipo(i);
    if (eTesto(i)) {
        QString t = i->property("text").toString().simplified();
        // Cuts to 47 characters plus the ellipsis, so the quoted text stays within 48.
        if (t.size() > 48) t = t.left(47) + QChar(0x2026);
        d += QStringLiteral(" \"%1\"").arg(t);
    }
    if (!i->objectName().isEmpty()) d += QStringLiteral(" '%1'").arg(i->objectName());
    // The nearest named item above, to tell like items apart.
    for (QQuickItem* p = i->parentItem(); p; p = p->parentItem()) {
        if (!p->objectName().isEmpty()) {
            d += QStringLiteral(" in '%1'").arg(p->objectName());
            break;
        }
    }
    if (const QQmlContext* c = qmlContext(i)) {
        const QString file = QFileInfo(c->baseUrl().path()).fileName();
        if (!file.isEmpty()) d += QStringLiteral(" (%1)").arg(file);
    }
    return d + QStringLiteral(" @ ") + rettangolo(scatola(i));
}

QStringList difettiImpaginazione(QQuickItem* radice, const OpzioniImpaginazione& opzioni) {
    // A missing root, or one outside a window, is itself a fault: an empty list would let the test
    // pass with nothing checked.
    if (!radice || !radice->window()) return {QStringLiteral("nessun elemento da controllare")};
    const QQuickWindow* w = radice->window();
    Visita v{radice, opzioni, QRectF(0, 0, w->width(), w->height()), {}, {}, {}};
    v.giu(radice, v.finestra, {}, false);
    v.sovrapposizioni();
    v.difetti.removeDuplicates();
    return v.difetti;
}

bool ridimensionaFinestra(QQuickWindow* w, QSize misura) {
    if (!w) return false;
    w->resize(misura);
    const QDeadlineTimer limite(30000);
    // WaitForMoreEvents can block while nothing happens; this tick wakes it so that the deadline
    // is looked at again.
    QTimer sveglia;
    sveglia.start(5);
    int fotogrammi = 0;
    // Queued, because frameSwapped may come from the render thread and the count belongs to the
    // thread running this loop.
    const auto conta = QObject::connect(w, &QQuickWindow::frameSwapped, w, [&] { ++fotogrammi; }, Qt::QueuedConnection);
    auto pronta = [&] { return w->contentItem()->size() == QSizeF(misura); };
    while (!limite.hasExpired() && !pronta()) QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    // Frames swapped before the content took its new size do not count towards the two.
    fotogrammi = 0;
    while (!limite.hasExpired() && fotogrammi < 2) {
        // A still scene draws no frame by itself, so one is asked for at each turn.
        w->update();
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    QObject::disconnect(conta);
    return pronta() && fotogrammi >= 2;
}
