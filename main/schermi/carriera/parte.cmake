# The career cards' colour wash (a locked card's saturation), compiled for every
# graphics backend.
find_package(Qt6 REQUIRED COMPONENTS ShaderTools)
qt_add_shaders(schermi "schermi_carriera_shader"
  PREFIX "/brontavia"
  BASE carriera
  FILES carriera/saturazione.frag
)
