// One direction of a Gaussian blur on the small glow buffer: nine texels read in five
// taps, each tap between two texels and weighted for both.
void MAIN()
{
    vec2 d = verso / INPUT_SIZE;
    vec3 c = texture(INPUT, INPUT_UV).rgb * 0.2270270270;
    c += texture(INPUT, INPUT_UV + d * 1.3846153846).rgb * 0.3162162162;
    c += texture(INPUT, INPUT_UV - d * 1.3846153846).rgb * 0.3162162162;
    c += texture(INPUT, INPUT_UV + d * 3.2307692308).rgb * 0.0702702703;
    c += texture(INPUT, INPUT_UV - d * 3.2307692308).rgb * 0.0702702703;
    FRAGCOLOR = vec4(c, 1.0);
}
