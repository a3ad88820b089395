# The reward windows show the live 3D chest.
target_link_libraries(schermi PUBLIC scrigno scrignoplugin)
# The wheel face's motion blur, compiled for every graphics backend.
find_package(Qt6 REQUIRED COMPONENTS ShaderTools)
qt_add_shaders(schermi "schermi_premi_shader"
  PREFIX "/brontavia"
  BASE premi
  FILES premi/sfocatura.frag
)
