// The menus' backdrop: the shared table scene under a slowly circling camera.
#include "SalaMenu.h"

#include <QJSEngine>
#include <cmath>

#include "Generatore.h"
#include "Mondo.h"
#include "ScenaTavolo.h"

SalaMenu::SalaMenu() : m_fermo(qEnvironmentVariableIsSet("PV_FERMO")) {
    sala();
    m_giro = angolo(0, m_fermo) * 180 / M_PI;
    m_orologio.start();
}

ScenaTavolo* SalaMenu::sala() {
    if (m_sala) return m_sala;
    ScenaTavolo* s = ScenaTavolo::principale.data();
    if (s) {
        // A view still bound to it reads the property again, and gets the next one.
        connect(s, &QObject::destroyed, this, &SalaMenu::salaChanged, Qt::UniqueConnection);
    } else {
        if (!m_propria) {
            m_propria = new ScenaTavolo(this);
            Generatore casuale(8);
            m_propria->preparaPalle(Mondo::rastrelliera(casuale));
        }
        s = m_propria;
    }
    m_sala = s;
    s->nascondiGuida();
    s->nascondiStecca();
    s->manoBianca()->setVisibile(false);
    return s;
}

SalaMenu* SalaMenu::condivisa() {
    // Lives for the whole run, like the scene it may own.
    static SalaMenu* sala = new SalaMenu;
    return sala;
}

SalaMenu* SalaMenu::create(QQmlEngine*, QJSEngine*) {
    SalaMenu* s = condivisa();
    QJSEngine::setObjectOwnership(s, QJSEngine::CppOwnership);
    return s;
}

double SalaMenu::angolo(double secondi, bool fermo) {
    if (fermo) return giroIniziale;
    return std::fmod(giroIniziale + 2 * M_PI * std::fmod(secondi, periodo) / periodo, 2 * M_PI);
}

QVector3D SalaMenu::posOcchio() const { return {0, 0.95f, 2.35f}; }

QQuaternion SalaMenu::giroOcchio() const {
    return QQuaternion::fromDirection(posOcchio() - QVector3D(0, -0.05f, 0), QVector3D(0, 1, 0));
}

void SalaMenu::battito() {
    const qint64 ora = m_orologio.elapsed();
    // Effects still running when the menu came up finish at their own pace; a long pause
    // (a hidden backdrop) does not jump them forward.
    sala()->avanza(std::min(double(ora - m_ultimo) / 1000, 1 / fotogrammi));
    m_ultimo = ora;
    const double g = angolo(double(ora) / 1000, m_fermo) * 180 / M_PI;
    if (g == m_giro) return;
    m_giro = g;
    emit giroChanged();
}
