VARYING vec2 vUV;
VARYING float vAlpha;
VARYING float vGlow;

vec3 rotateAbout(vec3 v, vec3 axis, float angle)
{
    float c = cos(angle);
    float s = sin(angle);
    return v * c + cross(axis, v) * s + axis * dot(axis, v) * (1.0 - c);
}

void MAIN()
{
    vec4 tag = COLOR;
    float rnd = tag.w;
    vec3 centre = vec3((tag.x - 0.5) * 3.5, (tag.y - 0.5) * 5.0, VERTEX.z);
    vec3 axis = normalize(vec3(rnd - 0.5, fract(rnd * 7.31) - 0.5, fract(rnd * 3.17) - 0.5));
    float t = age;
    vec3 local = centre + rotateAbout(VERTEX - centre, axis, t * (6.0 + rnd * 10.0));
    vec4 world = MODEL_MATRIX * vec4(local, 1.0);
    vec4 middle = MODEL_MATRIX * vec4(0.0, 0.0, 0.0, 1.0);
    vec4 piece = MODEL_MATRIX * vec4(centre, 1.0);
    vec3 outwards = piece.xyz - middle.xyz;
    vec3 towards = normalize(CAMERA_POSITION - middle.xyz);
    // Thrown out across the table, a little towards the viewer, then falling.
    vec3 velocity = normalize(outwards + vec3(0.0, 0.0, 0.001)) * (2.5 + rnd * 4.5) + towards * (0.5 + fract(rnd * 11.3) * 1.5)
        + vec3(0.0, 3.0, 0.0);
    world.xyz += velocity * t + vec3(0.0, -7.0, 0.0) * t * t;
    POSITION = VIEWPROJECTION_MATRIX * world;
    vUV = UV0;
    vAlpha = 1.0 - smoothstep(1.4, 2.4, t + rnd * 0.3);
    vGlow = 0.0;
}
