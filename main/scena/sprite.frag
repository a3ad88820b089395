VARYING vec4 vTinta;
VARYING vec2 vUV;

// The picture is premultiplied; the tint and the opacity scale it. Light sprites add
// (the blend is one, one), the chalk puffs cover (one, one minus alpha).
void MAIN()
{
    vec4 t = texture(figura, vUV);
    float o = clamp(vTinta.a, 0.0, 1.0);
    FRAGCOLOR = vec4(t.rgb * vTinta.rgb * o, t.a * o * copre);
}
