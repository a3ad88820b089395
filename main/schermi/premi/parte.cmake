# The reward windows show the live 3D chest.
target_link_libraries(schermi PUBLIC scrigno scrignoplugin)
