// Layout 3: a square board with a polished reddish-brown frame and ball
// knobs at the corners, an olive-yellow surface with 45 brown sockets, on a
// wooden table; a pot of violets, cherries, a glass bowl of fruit and a glass
// of milk.
#include "common.inc"
#include "layout3_geom.inc"
#include "layout3_pegs.inc"

#declare TableY = -0.40;

background { #if (Mask) rgb 0 #else rgb <0.06, 0.05, 0.04> #end }
KeyLight(rgb <1.0, 0.97, 0.92> * 1.15, 35, 40, 40, 4.0)
FillLight(CamLocation + CamSky * 30, rgb <0.15, 0.15, 0.15>)
FillLight(<-30, 25, -5>, rgb <0.17, 0.17, 0.21>)
FillLight(<30, 18, 30>, rgb <0.12, 0.11, 0.10>)

// ---------------------------------------------------------------- table
#if (!Mask)
box {
  <-60, TableY - 2, -40>, <60, TableY, 60>
  texture {
    pigment {
      wood turbulence 0.08 octaves 4
      color_map { [0 rgb <0.55, 0.33, 0.16>] [0.4 rgb <0.62, 0.39, 0.20>] [0.7 rgb <0.48, 0.28, 0.13>] [1 rgb <0.58, 0.36, 0.18>] }
      scale <1.2, 1.2, 80> rotate y * 95
    }
    normal { wood 0.05 scale <1.2, 1.2, 80> rotate y * 95 }
    finish { diffuse 0.75 specular 0.3 roughness 0.015 reflection 0.05 }
  }
}
#end

// ---------------------------------------------------------------- board
#declare Inner = 3.55;    // half size of the playing surface
#declare Outer = 3.95;    // half size of the frame
#declare FrameH = 0.22;   // frame height above the surface
#declare Tex_Frame = texture {
  pigment {
    wood turbulence 0.04
    color_map { [0 rgb <0.42, 0.10, 0.05>] [0.5 rgb <0.52, 0.15, 0.07>] [1 rgb <0.38, 0.09, 0.04>] }
    scale <0.2, 0.2, 10> rotate y * 90
  }
  finish { diffuse 0.65 specular 0.8 roughness 0.003 reflection { 0.05, 0.15 fresnel on } conserve_energy }
}
#declare Tex_Surface = texture {
  pigment { granite color_map { [0 rgb <0.58, 0.56, 0.17>] [1 rgb <0.64, 0.61, 0.21>] } scale 4 }
  finish { diffuse 0.8 specular 0.25 roughness 0.02 }
}
#declare Tex_Socket = texture { pigment { rgb <0.22, 0.11, 0.04> } finish { diffuse 0.8 } }
// playing surface with the sockets
difference {
  box { <-Inner - 0.01, TableY, -Inner - 0.01>, <Inner + 0.01, 0, Inner + 0.01> }
  #for (I, 0, NCells - 1)
    cylinder { Hole[I] - y * 0.14, Hole[I] + y * 0.01, 0.125 texture { Tex_Socket } }
    torus { 0.125, 0.02 translate Hole[I] texture { Tex_Socket } }
  #end
  texture { Tex_Surface }
}
// frame: four bars with rounded top edges, and ball knobs
#declare E = 0.09;
#macro FrameBar(A, B)
  merge {
    box { <A.x, TableY, A.z>, <B.x, FrameH - E, B.z> }
    box { <A.x + E, TableY, A.z + E>, <B.x - E, FrameH, B.z - E> }
    #if (B.x - A.x > B.z - A.z)
      cylinder { <A.x, FrameH - E, A.z + E>, <B.x, FrameH - E, A.z + E>, E }
      cylinder { <A.x, FrameH - E, B.z - E>, <B.x, FrameH - E, B.z - E>, E }
    #else
      cylinder { <A.x + E, FrameH - E, A.z>, <A.x + E, FrameH - E, B.z>, E }
      cylinder { <B.x - E, FrameH - E, A.z>, <B.x - E, FrameH - E, B.z>, E }
    #end
  }
#end
union {
  FrameBar(<-Outer, 0, -Outer>, <Outer, 0, -Inner>)
  FrameBar(<-Outer, 0, Inner>, <Outer, 0, Outer>)
  FrameBar(<-Outer, 0, -Inner + 0.001>, <-Inner, 0, Inner - 0.001>)
  FrameBar(<Inner, 0, -Inner + 0.001>, <Outer, 0, Inner - 0.001>)
  #for (SX, -1, 1, 2)
    #for (SZ, -1, 1, 2)
      sphere { <SX * (Outer - 0.26), FrameH + 0.20, SZ * (Outer - 0.26)>, 0.28 }
      cylinder { <SX * (Outer - 0.26), FrameH - 0.02, SZ * (Outer - 0.26)>, <SX * (Outer - 0.26), FrameH + 0.05, SZ * (Outer - 0.26)>, 0.2 }
    #end
  #end
  texture { Tex_Frame }
}

// ---------------------------------------------------------------- rings
#declare Tex_RingOrange = texture {
  pigment { rgb <1.00, 0.45, 0.06> }
  finish { diffuse 0.7 specular 0.5 roughness 0.01 reflection { 0.02, 0.08 fresnel on } conserve_energy }
}
// The selected ring is a deep violet, much darker than the orange rings and
// the olive surface, so that it stands out in greyscale and to colour-blind
// eyes as well.
#declare Tex_RingViolet = texture {
  pigment { rgb <0.06, 0.03, 0.23> }
  finish { diffuse 0.7 specular 0.5 roughness 0.01 reflection { 0.02, 0.08 fresnel on } conserve_energy }
}
#declare RingMajor = (Peg_radius + Peg_inner) / 2;
#declare RingMinor = (Peg_radius - Peg_inner) / 2;
#declare Ring = torus { RingMajor, RingMinor scale <1, Peg_height / (2 * RingMinor), 1> translate y * Peg_height / 2 }
#for (I, 0, NCells - 1)
  #if (PegWanted(I))
    // No shadow of its own (it would fall outside the peg's frame); a soft
    // contact shadow under the ring grounds it.
    object { Ring texture { #if (PegColour = 1) Tex_RingOrange #else Tex_RingViolet #end } translate Hole[I] no_reflection no_shadow }
    ContactShadow(Hole[I], y, Peg_radius * 1.07, 0.6, 0.015)
  #end
#end

// ---------------------------------------------------------------- glass things
#declare Mat_Glass = material {
  texture { pigment { rgbf <0.97, 0.99, 0.98, 0.92> } finish { diffuse 0.05 specular 0.9 roughness 0.001 reflection { 0.04, 0.3 fresnel on } conserve_energy } }
  interior { ior 1.5 }
}
// glass of milk
union {
  difference {
    cylinder { <0, 0, 0>, <0, 3.4, 0>, 1.0 }
    cylinder { <0, 0.35, 0>, <0, 3.5, 0>, 0.9 }
    material { Mat_Glass }
  }
  cylinder { <0, 0.351, 0>, <0, 2.7, 0>, 0.899
    texture { pigment { rgb <0.97, 0.96, 0.92> } finish { diffuse 0.8 specular 0.3 roughness 0.02 } } }
  scale 0.72
  translate <5.6, TableY, 4.9>
}
// glass bowl of fruit
#declare Tex_Apple = texture { pigment { bozo color_map { [0 rgb <0.75, 0.08, 0.05>] [1 rgb <0.85, 0.55, 0.10>] } scale 0.3 } finish { specular 0.5 roughness 0.01 } }
#declare Tex_OrangeFruit = texture { pigment { rgb <1.0, 0.5, 0.05> } normal { bumps 0.4 scale 0.03 } finish { specular 0.3 roughness 0.03 } }
#declare Tex_Pear = texture { pigment { rgb <0.70, 0.78, 0.20> } finish { specular 0.4 roughness 0.02 } }
union {
  difference {
    sphere { <0, 2.2, 0>, 2.4 }
    sphere { <0, 2.2, 0>, 2.28 }
    plane { y, 2.2 inverse }
    plane { y, 0.12 }
    material { Mat_Glass }
  }
  cylinder { <0, 0, 0>, <0, 0.12, 0>, 1.0 material { Mat_Glass } }
  sphere { <-0.8, 1.55, 0.3>, 0.85 texture { Tex_Apple } }
  sphere { <0.9, 1.55, 0.2>, 0.82 texture { Tex_OrangeFruit } }
  sphere { <0.1, 2.3, -0.3>, 0.80 texture { Tex_Apple } rotate y * 40 }
  union { sphere { 0, 0.6 } sphere { <0, 0.6, 0>, 0.42 } scale 1.1 rotate z * 30 translate <0.3, 2.4, 0.9> texture { Tex_Pear } }
  scale 0.62
  translate <-5.6, TableY, 5.6>
}

// ---------------------------------------------------------------- violets
union {
  // terracotta pot
  difference {
    cone { <0, 0, 0>, 0.95, <0, 2.0, 0>, 1.3 }
    cone { <0, 0.15, 0>, 0.85, <0, 2.1, 0>, 1.18 }
    texture { pigment { rgb <0.70, 0.32, 0.18> } normal { bumps 0.2 scale 0.05 } finish { diffuse 0.8 } }
  }
  torus { 1.3, 0.1 translate y * 2.0 texture { pigment { rgb <0.72, 0.34, 0.19> } finish { diffuse 0.8 } } }
  cylinder { <0, 1.6, 0>, <0, 1.9, 0>, 1.2 texture { pigment { rgb <0.20, 0.12, 0.07> } } }
  // leaves
  #declare S = seed(7);
  #for (K, 0, 17)
    sphere { 0, 1 scale <0.65, 0.08, 0.45> translate x * 0.55 rotate z * (25 + 20 * rand(S)) rotate y * (K * 20 + 10 * rand(S))
      translate y * (1.95 + 0.2 * rand(S))
      texture { pigment { rgb <0.10, 0.35 + 0.1 * rand(S), 0.10> } finish { specular 0.4 roughness 0.02 } } }
  #end
  // flowers
  #for (K, 0, 13)
    #local A = K * 137.5;
    #local Rr = 0.2 + 0.75 * sqrt(K / 13);
    union {
      #for (P, 0, 4)
        sphere { 0, 1 scale <0.16, 0.04, 0.11> translate x * 0.14 rotate y * (P * 72) }
      #end
      texture { pigment { rgb <0.45, 0.15, 0.75> } finish { specular 0.2 } }
      rotate x * -20
      translate <Rr * cos(radians(A)), 2.5 + 0.25 * rand(S), Rr * sin(radians(A))>
    }
    sphere { <Rr * cos(radians(A)), 2.54 + 0.25 * rand(S), Rr * sin(radians(A))>, 0.045 texture { pigment { rgb <1, 0.85, 0.1> } } }
  #end
  scale 0.7
  translate <6.2, TableY, 0.6>
}

// ---------------------------------------------------------------- cherries
#macro Cherry(P, Stem)
  union {
    sphere { 0, 0.36 scale <1, 0.92, 1> translate y * 0.33 texture { pigment { rgb <0.55, 0.02, 0.05> } finish { specular 0.9 roughness 0.003 reflection 0.08 } } }
    cylinder { <0, 0.62, 0>, Stem, 0.025 texture { pigment { rgb <0.35, 0.45, 0.12> } } }
    translate P
  }
#end
Cherry(<5.5, TableY, -3.0>, <0.4, 1.5, 0.4>)
Cherry(<6.1, TableY, -3.3>, <-0.3, 1.5, 0.7>)
Cherry(<5.6, TableY, -3.5>, <0.5, 1.3, 0.1>)
Cherry(<6.5, TableY, -3.9>, <0.2, 1.4, -0.3>)
Cherry(<-2.6, TableY, -4.5>, <0.3, 1.4, 0.5>)
Cherry(<-1.9, TableY, -4.8>, <-0.4, 1.4, 0.4>)
