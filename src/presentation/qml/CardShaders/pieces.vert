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
    vec4 tag = COLOR; // the piece's centre (x, y as shares of the card), its side, a random number
    float rnd = tag.w;
    vec3 centre = vec3((tag.x - 0.5) * 3.5, (tag.y - 0.5) * 5.0, VERTEX.z);
    vec3 axis = normalize(vec3(rnd - 0.5, fract(rnd * 7.31) - 0.5, fract(rnd * 3.17) - 0.2));
    int kind = int(style + 0.5);
    bool gathering = kind == 1 || kind == 3;
    bool vapour = kind >= 2;

    // How far apart this piece is: 0 in place, 1 fully away. Pieces leave one after another,
    // from the top down when crumbling, at random when vaporising.
    float order = vapour ? rnd : (1.0 - tag.y) * 0.6 + rnd * 0.4;
    float apart;
    if (gathering)
        apart = 1.0 - smoothstep(order * 0.55, order * 0.55 + 0.45, progress);
    else
        apart = smoothstep(order * 0.5, order * 0.5 + 0.5, progress);

    vec3 local = centre + rotateAbout(VERTEX - centre, axis, apart * (2.0 + rnd * 5.0)) * (1.0 - apart * (vapour ? 0.85 : 0.3));
    vec4 world = MODEL_MATRIX * vec4(local, 1.0);
    vec3 spread = vec3((tag.x - 0.5) * 2.0 + (rnd - 0.5), (tag.y - 0.5) + (fract(rnd * 13.7) - 0.5), fract(rnd * 5.3) - 0.5);
    if (vapour && dot(destination, destination) > 0.0) {
        // Vapour that spreads and rises as it drifts to the scatter's destination.
        vec3 cloud = destination + spread * 6.0 + vec3(0.0, 3.0, 0.0);
        world.xyz = mix(world.xyz, cloud, apart);
    } else if (vapour) {
        // Rising vapour that drifts towards the viewer and spreads.
        vec3 towards = normalize(CAMERA_POSITION - world.xyz);
        world.xyz += (towards * 5.0 + vec3(0.0, 4.5, 0.0) + spread * 5.0) * apart;
    } else {
        // Crumbs that fall and tumble.
        world.xyz += vec3(spread.x * 2.5, -9.0 * apart * apart + spread.y * 1.5, spread.z * 3.0) * apart;
    }
    POSITION = VIEWPROJECTION_MATRIX * world;
    vUV = UV0;
    vAlpha = gathering ? (1.0 - smoothstep(0.5, 0.95, apart)) : (1.0 - smoothstep(0.55, 1.0, apart));
    vGlow = vapour ? apart : 0.0;
}
