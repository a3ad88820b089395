# Off-screen photographs: pictures rendered from small scenes of their own, added to the
# scena library.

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
