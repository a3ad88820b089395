# Off-screen photographs: pictures rendered from small scenes of their own, added to the
# scena library.

# The cheap physically based material of the studios on a software rasteriser.
qt_add_resources(scena riflesso_qml PREFIX /Riflesso FILES MaterialeRiflesso.qml riflesso.frag)

# The gold coin of the prize screens, rendered off screen from its own small scene.
target_sources(scena PRIVATE Premi.h Premi.cpp)
qt_add_resources(scena premi_qml PREFIX /Premi FILES Moneta.qml)

# The application icon and the e-mail strip, photographed off screen.
target_sources(scena PRIVATE Icona.h Icona.cpp)
qt_add_resources(scena icona_qml PREFIX /Icona FILES Icona.qml)

# Ball pictures for the logos, the interface and the home screen.
target_sources(scena PRIVATE Palle3D.h Palle3D.cpp)
qt_add_resources(scena palle3d_qml PREFIX /Palle3D FILES Palle3D.qml)

# The home screen's big-ball figure.
target_sources(scena PRIVATE FigureGioco3D.h FigureGioco3D.cpp)

# The export of every prepared picture.
target_sources(scena PRIVATE RifaiTutte.h RifaiTutte.cpp)

# The table photographs of the ten themes, from a hidden studio scene; the bundle's
# ready-made ones, when there are any: risorse/Tavoli/tavolo-<i>.jpg.
target_sources(scena PRIVATE StudioFoto.h StudioFoto.cpp FotoTavoli.h FotoTavoli.cpp)
qt_target_qml_sources(scena QML_FILES FotoTavolo.qml)
file(GLOB _tavoli CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/risorse/Tavoli/*.jpg)
if(_tavoli)
  qt_add_resources(scena tavoli PREFIX /Tavoli BASE ${CMAKE_SOURCE_DIR}/risorse/Tavoli FILES ${_tavoli})
endif()

# The menus' backdrop: the live table under a circling camera (singleton SalaMenu, view
# SfondoTavolo3D).
find_package(Qt6 REQUIRED COMPONENTS Quick3D)
target_sources(scena PRIVATE SalaMenu.h SalaMenu.cpp)
qt_target_qml_sources(scena QML_FILES SfondoTavolo3D.qml)

# The chest pictures and the wheel faces of the prepared pictures.
target_sources(scena PRIVATE Scrigno3D.h Scrigno3D.cpp FacciaRuota.h FacciaRuota.cpp)
