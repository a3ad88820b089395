VARYING vec4 vTinta;
VARYING vec2 vUV;

void MAIN()
{
    vTinta = INSTANCE_DATA;
    vUV = UV0;
    POSITION = INSTANCE_MODELVIEWPROJECTION_MATRIX * vec4(VERTEX, 1.0);
    // Sprites read no depth: a glow or a star goes over the balls it lies among rather
    // than behind their caps. A depth of 0 lies in front of the whole scene under both
    // depth conventions (-w…w and 0…w), and sprites are drawn after everything opaque.
    POSITION.z = 0.0;
}
