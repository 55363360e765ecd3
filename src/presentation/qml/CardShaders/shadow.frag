VARYING float vDarkness;

void MAIN()
{
    FRAGCOLOR = vec4(0.0, 0.0, 0.0, vDarkness);
}
